#include "languages/germanic/old_norse/taiv_ono.h"

#include <array>
#include <initializer_list>

#include "kernel/tamlor_strings.h"
#include "languages/common/code_page.h"
#include "languages/common/listed_verb.h"
#include "languages/germanic/old_norse/conj_ono.h"

// The rule items the routines read ({a>b}: the last a of the stem or form
// becomes b; an empty a appends b; a to-list "t1/../t6/" gives one value per
// person). Of a model's rule (c_ono.cpp):
//   0a          the infinitive's ending, cut off to make the stem
//   1p, 1q      ending rows of the present indicative and subjunctive
//   1a          every present person; 1b singular, 1c plural, 1d second
//               plural, 1e first plural of the indicative; 1i persons 2-6,
//               1h every person of the subjunctive
//   1s, 1t      whole present persons (indicative, subjunctive)
//   1m, 1n      present alternatives; 1E the second singular's ending
//   3p, 3q      ending rows of the past indicative and subjunctive
//   3a          every past person; 3b singular, 3c plural of the
//               indicative; 3h the subjunctive
//   3m, 3n      past alternatives; 3E the second singular's ending; 3F
//               consonant groups of the dental past
//   4a, 4p      the past participle; 5a the present participle
//   6a, 6b      imperative persons and alternatives
// Of the verb's own rule: 0x the stem, 0a, 0b the infinitive, 1m, 1n, 3m, 3n
// alternatives, 4a, 4b the past participle.
namespace tamlor::Taiv_ono {

namespace {

using Persons = std::array<Text, 7>;  // persons 1..6

constexpr int kStrongPresentRow = 4;

struct Sub {
  Text from, to;
  bool Read(std::string_view tag, const Text& rule) {
    return GetRuleTagSubstitution(tag, rule, from, to);
  }
  Text Apply(std::string_view text) const { return ReplaceLast(text, from, to); }
};

bool HasGroup(char group, const Text& rule) {
  const Text tag(1, group);
  return GetRuleTagNumber(tag, rule) >= 0;
}

// The ending of person p in row `row` of the ending list (rows of six).
Text RowEnding(int row, int person) { return Conj_ono::GetEnding((row - 1) * 6 + person); }

void Change(Sub& s, std::string_view tag, const Text& rule, Persons& p,
            std::initializer_list<int> persons) {
  if (!s.Read(tag, rule)) return;
  for (int n : persons) p[n] = s.Apply(p[n]);
}

void AddEndings(const Text& modelRule, std::string_view tag, Persons& p) {
  const int row = GetRuleTagNumber(tag, modelRule);
  if (row <= 0) return;
  for (int n = 1; n <= 6; ++n) p[n] += RowEnding(row, n);
}

// Item `rule` {a>list}: person k := a + entry k (whole forms).
void WholeForms(Sub& s, std::string_view tag, const Text& rule, Persons& p) {
  if (!s.Read(tag, rule)) return;
  for (int n = 1; n <= 6; ++n) p[n] = s.from + GetSlashItem(s.to, n);
}

// Model item {a>list}: person n gets ";" + (base(n) with a -> entry n) for
// every non-empty entry.
template <class Base>
void ModelAlternatives(Sub& s, std::string_view tag, const Text& rule, Persons& p, Base base) {
  if (!s.Read(tag, rule)) return;
  for (int n = 1; n <= 6; ++n) {
    const Text entry = GetSlashItem(s.to, n);
    if (!entry.empty()) p[n] += ";" + ReplaceLast(base(n), s.from, entry);
  }
}

// Verb item {a>list}: person n gets ";" + a + entry n for every non-empty entry.
void VerbAlternatives(Sub& s, std::string_view tag, const Text& rule, Persons& p) {
  if (!s.Read(tag, rule)) return;
  for (int n = 1; n <= 6; ++n) {
    const Text entry = GetSlashItem(s.to, n);
    if (!entry.empty()) p[n] += ";" + s.from + entry;
  }
}

// The mediopassive of one active form: an ending "r" gives way, a final
// dental and "st" make "zt", anything else takes "st".
Text MiddleForm(Text form, bool endingR) {
  if (form.empty() || EndsWith(form, "zt")) return form;
  if (endingR && LastChar(form) == 'r') form = LeftStr(form, Length(form) - 1);
  if (EndsWith(form, "st")) return form;
  bool dental = false;
  while (!form.empty() &&
         (LastChar(form) == 't' || LastChar(form) == 'd' || LastChar(form) == U'ð'_cp)) {
    form = LeftStr(form, Length(form) - 1);
    dental = true;
  }
  return form + (dental ? "zt" : "st");
}

// The mediopassive persons of an active tense whose endings came from row
// `row` of the ending list (0: none): every alternative in the middle voice;
// the first singular takes the third's form.
void ToMiddle(Persons& p, int row) {
  for (int n = 1; n <= 6; ++n) {
    const bool endingR = row > 0 && EndsWith(RowEnding(row, n), "r");
    Text middle;
    const int count = CountAlternatives(p[n]);
    for (int a = 1; a <= count; ++a)
      middle += (a > 1 ? ";" : "") + MiddleForm(GetAlternative(p[n], a), endingR);
    p[n] = middle;
  }
  p[1] = p[3];
}

Text Join(const Persons& p) {
  Text joined;
  for (int n = 1; n <= 6; ++n) joined += p[n] + "/";
  return joined;
}

bool IsLongVowel(char c) {
  // á é í ó ú ý æ œ in the transcription (Windows-1252).
  return std::string_view("áéíóúýæœ"_cp).find(c) != std::string_view::npos;
}

// The ending r of the present's second and third singular joined to a form:
// after s it becomes s (ríss, less), after rr it is lost (þverr), after a
// long vowel and n or l it becomes that consonant (skínn); elsewhere it stays.
Text JoinEndingR(const Text& form) {
  const size_t n = form.size();
  if (n == 0) return "r";
  const char last = form[n - 1];
  if (last == 's') return form + "+s";
  if (EndsWith(form, "rr")) return form;
  if ((last == 'n' || last == 'l') && n >= 2 && IsLongVowel(form[n - 2])) return form + "+" + last;
  return form + "r";
}

// The present indicative's endings; an active ending r joins the stem as
// JoinEndingR says.
void AddPresentEndings(const TVerbRecord& rec, const Text& modelRule, Persons& p) {
  const int row = GetRuleTagNumber("1p", modelRule);
  if (row <= 0) return;
  for (int n = 1; n <= 6; ++n) {
    const Text ending = RowEnding(row, n);
    p[n] = ending == "r" && rec.Reflexive == 0 ? JoinEndingR(p[n]) : p[n] + ending;
  }
}

Text PresentForms(const TVerbRecord& rec, Persons& p) {
  const Text modelRule = Conj_ono::GetRule(rec.Model);
  const bool indicative = rec.Mood == 0;
  for (int n = 1; n <= 6; ++n) p[n] = rec.Stem;
  Sub s;
  if (HasGroup('1', modelRule)) {
    Change(s, "1a", modelRule, p, {1, 2, 3, 4, 5, 6});
    if (!indicative) {
      Change(s, "1i", modelRule, p, {2, 3, 4, 5, 6});
      Change(s, "1h", modelRule, p, {1, 2, 3, 4, 5, 6});
    } else {
      Change(s, "1b", modelRule, p, {1, 2, 3});
      Change(s, "1c", modelRule, p, {4, 5, 6});
      Change(s, "1d", modelRule, p, {5});
      Change(s, "1e", modelRule, p, {4});
    }
  }
  const auto stemWith = [&rec](int) { return rec.Stem; };
  if (!indicative) {
    AddEndings(modelRule, "1q", p);
    WholeForms(s, "1t", modelRule, p);
    ModelAlternatives(s, "1n", modelRule, p, stemWith);
    VerbAlternatives(s, "1n", rec.Rule, p);
  } else {
    AddPresentEndings(rec, modelRule, p);
    WholeForms(s, "1s", modelRule, p);
    ModelAlternatives(s, "1m", modelRule, p, stemWith);
    VerbAlternatives(s, "1m", rec.Rule, p);
    if (s.Read("1E", modelRule)) p[2] = ReplaceFromList(p[2], s.from, s.to, true);
  }
  return modelRule;
}

}  // namespace

Text ReplaceFromList(std::string_view word, std::string_view fromList, std::string_view toList,
                     bool atEnd) {
  Text from(fromList), to(toList);
  if (from.find('/') == Text::npos) {
    from += "/";
    to += "/";
  }
  const int count = CountSlashItems(from);
  for (int n = 1; n <= count; ++n) {
    const Text entry = GetSlashItem(from, n);
    if (entry.empty()) continue;
    const bool matches = atEnd ? EndsWith(word, entry) : word.find(entry) != std::string_view::npos;
    if (matches) return ReplaceLast(word, entry, GetSlashItem(to, n));
  }
  return Text(word);
}

void AnalyseVerb(int /*languageId*/, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  rec.VerbClass = 0;
  rec.Reflexive = EndsWith(rec.Stem, "st") ? 1 : 0;
  Text rule;
  bool found = false;
  int model = rec.Stem.empty() ? 0 : Conj_ono::LookUpVerb(rec.Stem, rule, found);
  if (rec.Reflexive == 1) {
    rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - 2);
    if (model <= 0 && !rec.Stem.empty()) model = Conj_ono::LookUpVerb(rec.Stem, rule, found);
  }
  if (common::RecordListedVerb(model, rule, found, rec) == 0) return;
  Sub s;
  if (s.Read("0x", rec.Rule)) rec.SetStem(s.Apply(rec.Stem));
  if (s.Read("0a", Conj_ono::GetRule(rec.Model))) rec.SetStem(s.Apply(rec.Stem));
}

Text Infinitive(TVerbRecord rec) {
  const Text modelRule = Conj_ono::GetRule(rec.Model);
  Sub s;
  Text work = rec.Stem;
  if (s.Read("0a", modelRule)) work = ReplaceLast(work, s.to, s.from);
  if (rec.Reflexive == 1) work += "st";
  if (s.Read("0b", rec.Rule)) work += ";" + s.to;
  if (s.Read("0a", rec.Rule)) work = s.Apply(work);
  return work + "/";
}

Text Present(TVerbRecord rec) {
  Persons p;
  const Text modelRule = PresentForms(rec, p);
  if (rec.Reflexive == 1) ToMiddle(p, GetRuleTagNumber(rec.Mood == 0 ? "1p" : "1q", modelRule));
  return Join(p);
}

Text Past(TVerbRecord rec) {
  const Text modelRule = Conj_ono::GetRule(rec.Model);
  const bool indicative = rec.Mood == 0;
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = rec.Stem;
  Sub s;
  if (HasGroup('3', modelRule)) {
    Change(s, "3a", modelRule, p, {1, 2, 3, 4, 5, 6});
    if (!indicative) {
      Change(s, "3h", modelRule, p, {1, 2, 3, 4, 5, 6});
    } else {
      Change(s, "3c", modelRule, p, {4, 5, 6});
      Change(s, "3b", modelRule, p, {1, 2, 3});
    }
  }
  AddEndings(modelRule, indicative ? "3p" : "3q", p);
  const std::string_view alternatives = indicative ? "3m" : "3n";
  const Persons withEndings = p;
  ModelAlternatives(s, alternatives, modelRule, p,
                    [&withEndings](int n) { return withEndings[n]; });
  VerbAlternatives(s, alternatives, rec.Rule, p);
  if (indicative && s.Read("3E", modelRule)) p[2] = ReplaceFromList(p[2], s.from, s.to, true);
  // A stem's final ð meets the second singular's t as tt (beitt, reitt), as
  // the rows' 3E lists spell it where they name it.
  const int pastRow = GetRuleTagNumber("3p", modelRule);
  if (indicative && pastRow > 0 && RowEnding(pastRow, 2) == "t" && EndsWith(p[2], "ðt"_cp))
    p[2] = ReplaceLast(p[2], "ðt"_cp, "+tt");
  // The consonant groups of the dental past meet in both moods.
  if (s.Read("3F", modelRule))
    for (int n = 1; n <= 6; ++n) p[n] = ReplaceFromList(p[n], s.from, s.to, false);
  if (rec.Reflexive == 1) ToMiddle(p, GetRuleTagNumber(indicative ? "3p" : "3q", modelRule));
  return Join(p);
}

Text Gerund(TVerbRecord rec) {
  const Text modelRule = Conj_ono::GetRule(rec.Model);
  Text work = GetAlternative(Infinitive(rec), 1);
  if (rec.Reflexive == 1) work = ReplaceLast(work, "st", "_");
  Sub s;
  if (s.Read("5a", modelRule)) work = s.Apply(work);
  return work + "ndi/";
}

Text Participle(TVerbRecord rec) {
  const Text modelRule = Conj_ono::GetRule(rec.Model);
  Text work = rec.Stem;
  Sub s;
  if (HasGroup('4', modelRule)) {
    if (s.Read("4a", modelRule)) work = s.Apply(work);
    if (s.Read("4p", modelRule)) work = s.Apply(work);
  }
  if (s.Read("3F", modelRule)) work = ReplaceFromList(work, s.from, s.to, false);
  if (s.Read("4a", rec.Rule)) work = s.to;
  if (s.Read("4b", rec.Rule)) work += ";" + s.to;
  return work + "/";
}

Text Imperative(TVerbRecord rec) {
  const Text modelRule = Conj_ono::GetRule(rec.Model);
  TVerbRecord indicative = rec;
  indicative.Mood = 0;
  Persons present;
  PresentForms(indicative, present);
  Persons p;
  p[2] = rec.Stem;
  p[4] = present[4];
  p[5] = present[5];
  // A present of whole forms (vera) is no base for the imperative: its first
  // and second plural come from the stem with the strong endings.
  if (GetRuleTagNumber("1s", modelRule) >= 0)
    for (int n : {4, 5}) p[n] = rec.Stem + RowEnding(kStrongPresentRow, n);
  Sub s;
  if (s.Read("6a", modelRule)) {
    for (int n = 1; n <= 6; ++n) {
      const Text entry = GetSlashItem(s.to, n);
      if (!entry.empty()) p[n] = ReplaceLast(rec.Stem, s.from, entry);
    }
  }
  ModelAlternatives(s, "6b", modelRule, p, [&rec](int) { return rec.Stem; });
  if (rec.Reflexive == 1) ToMiddle(p, 0);
  return Join(p);
}

}  // namespace tamlor::Taiv_ono
