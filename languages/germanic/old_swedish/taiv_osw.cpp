#include "languages/germanic/old_swedish/taiv_osw.h"

#include <algorithm>
#include <array>

#include "kernel/tamlor_strings.h"
#include "languages/common/listed_verb.h"
#include "languages/germanic/old_swedish/conj_osw.h"

// The rule items the routines read ({a>b}: the last a of the stem or form
// becomes b; an empty a appends b; {a>list}: one "/"-closed entry per person,
// an empty entry leaves its person alone). Of a model's rule (c_osw.cpp):
//   0x        stem change after the lookup (the verb's own 0x first)
//   0z        the infinitive keeps its last letter (a verb in a vowel)
//   0a        the infinitive made from the stem
//   1p, 1q    ending rows of the present indicative, subjunctive
//   1v        present stem; 1c, 1d person changes (indicative, subjunctive)
//   1b        persons 1-3 of the present indicative
//   1s, 1t    whole present forms (indicative, subjunctive): a + entry
//   1f, 1g    present alternatives (indicative, subjunctive)
//   2a        past stem; 2b persons 1-3 of the past indicative
//   2u<n>     the past stem loses its last n letters
//   3p, 3q    ending rows of the past indicative, subjunctive
//   2f        older plural past; 2i person changes of the past indicative
//   3f, 3g    past alternatives (indicative, subjunctive); 3i subjunctive
//             alternatives from the stem
//   4c, 4a, 4b  the past participle; 5a the present participle
//   5g, 5h, 5i  the imperative (5g: the first person's last letter is kept)
// Of the verb's own rule: 0x, 0a, 0b (a second infinitive), 1f, 1g, 2f, 2i,
// 3f, 3g, 3i, 4a, 4b, 5a, 5g.
namespace tamlor::Taiv_osw {

namespace {

using Persons = std::array<Text, 7>;  // persons 1..6

struct Sub {
  Text from, to;
  bool Read(std::string_view tag, const Text& rule) {
    return GetRuleTagSubstitution(tag, rule, from, to);
  }
  Text Apply(std::string_view text) const { return ReplaceLast(text, from, to); }
  // Entry n of a "/"-closed to-list; the number of entries.
  Text Entry(int n) const { return GetSlashItem(to, n); }
  int Entries() const { return std::min(CountSlashItems(to), 6); }
};

bool Has(std::string_view tag, const Text& rule) { return GetRuleTagNumber(tag, rule) >= 0; }

// The ending of person p in row `row` of the ending list (rows of six); a
// missing row gives empty endings.
Text RowEnding(int row, int person) {
  if (row <= 0) return Text();
  return Conj_osw::GetEnding((row - 1) * 6 + person);
}

Text Join(const Persons& p) {
  Text joined;
  for (int n = 1; n <= 6; ++n) joined += p[n] + "/";
  return Conj_osw::ExpandOptionalLetters(joined);
}

// {a>list} on the forms: person i with a turned into entry i, for every
// entry that is not empty and differs from a.
void ChangeByList(const Sub& s, Persons& p) {
  for (int n = 1; n <= s.Entries(); ++n) {
    const Text entry = s.Entry(n);
    if (!entry.empty() && entry != s.from) p[n] = ReplaceLast(p[n], s.from, entry);
  }
}

// {a>list} as alternatives of the forms: person i gets ";" + (its form with a
// turned into entry i), for every entry that is not empty and differs from a.
void AddAlternativesByList(const Sub& s, Persons& p) {
  for (int n = 1; n <= s.Entries(); ++n) {
    const Text entry = s.Entry(n);
    if (!entry.empty() && entry != s.from) p[n] += ";" + ReplaceLast(p[n], s.from, entry);
  }
}

// {a>list} as alternatives made from the unchanged stem: person i gets ";" +
// (the stem with a turned into entry i).
void AddStemAlternatives(const Sub& s, const Text& stem, Persons& p) {
  for (int n = 1; n <= s.Entries(); ++n) {
    const Text entry = s.Entry(n);
    if (!entry.empty()) p[n] += ";" + ReplaceLast(stem, s.from, entry);
  }
}

// {a>list} as whole forms: person i is a + entry i.
void WholeForms(const Sub& s, Persons& p) {
  for (int n = 1; n <= 6; ++n) p[n] = s.from + s.Entry(n);
}

}  // namespace

void AnalyseVerb(int /*languageId*/, const Text& word, TVerbRecord& rec) {
  if (!common::ReadListedRecord(word, rec, &Conj_osw::LookUpVerb)) return;
  rec.VerbClass = 1;
  const Text modelRule = Conj_osw::GetRule(rec.Model);
  Sub s;
  if (s.Read("0x", rec.Rule)) rec.SetStem(s.Apply(rec.Stem));
  if (s.Read("0x", modelRule)) rec.SetStem(s.Apply(rec.Stem));
  if (s.Read("0z", modelRule)) {
    rec.SetStem(ReplaceLast(rec.Stem, s.to, s.from));
  } else {
    rec.SetStem(LeftStr(rec.Stem, Length(rec.Stem) - 1));
  }
}

Text Infinitive(TVerbRecord rec) {
  const Text modelRule = Conj_osw::GetRule(rec.Model);
  Text work = rec.Stem + "a";
  Sub s;
  if (s.Read("0z", modelRule)) work = s.Apply(rec.Stem);
  if (s.Read("0a", modelRule)) work = s.Apply(rec.Stem);
  if (s.Read("0a", rec.Rule)) work = s.to;
  if (s.Read("0b", rec.Rule)) work += ";" + s.to;
  if (s.Read("0b", modelRule)) work += ";" + s.Apply(rec.Stem);
  return work + "/";
}

Text Present(TVerbRecord rec) {
  const Text modelRule = Conj_osw::GetRule(rec.Model);
  const bool indicative = rec.Mood == 0;
  const Text unchanged = rec.Stem;
  Sub s;
  if (s.Read("1v", modelRule)) rec.Stem = s.Apply(rec.Stem);
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = rec.Stem;
  if (s.Read(indicative ? "1c" : "1d", modelRule)) ChangeByList(s, p);
  if (!indicative) {
    if (s.Read("1t", modelRule)) {
      WholeForms(s, p);
    } else {
      const int row = GetRuleTagNumber("1q", modelRule);
      for (int n = 1; n <= 6; ++n) p[n] += RowEnding(row, n);
    }
    if (s.Read("1g", modelRule)) AddAlternativesByList(s, p);
    if (s.Read("1g", rec.Rule)) AddStemAlternatives(s, unchanged, p);
    return Join(p);
  }
  if (s.Read("1b", modelRule))
    for (int n : {1, 2, 3}) p[n] = s.Apply(p[n]);
  if (s.Read("1s", modelRule)) {
    WholeForms(s, p);
  } else {
    const int row = GetRuleTagNumber("1p", modelRule);
    for (int n = 1; n <= 6; ++n) p[n] += RowEnding(row, n);
  }
  if (s.Read("1f", modelRule)) AddAlternativesByList(s, p);
  if (s.Read("1f", rec.Rule)) AddStemAlternatives(s, unchanged, p);
  return Join(p);
}

Text Past(TVerbRecord rec) {
  const Text modelRule = Conj_osw::GetRule(rec.Model);
  const bool indicative = rec.Mood == 0;
  const Text unchanged = rec.Stem;
  Sub s;
  if (s.Read("2a", modelRule)) rec.Stem = s.Apply(rec.Stem);
  const int cut = GetRuleTagNumber("2u", modelRule);
  if (cut > 0) rec.Stem = "+" + LeftStr(rec.Stem, Length(rec.Stem) - cut);
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = rec.Stem;
  if (!indicative) {
    const int row = GetRuleTagNumber("3q", modelRule);
    for (int n = 1; n <= 6; ++n) p[n] = rec.Stem + RowEnding(row, n);
    if (s.Read("3g", modelRule)) AddAlternativesByList(s, p);
    for (const Text* rule : {&modelRule, static_cast<const Text*>(&rec.Rule)})
      if (s.Read("3i", *rule)) AddStemAlternatives(s, unchanged, p);
    if (s.Read("3g", rec.Rule)) AddStemAlternatives(s, unchanged, p);
    return Join(p);
  }
  if (Has("2", modelRule) && s.Read("2b", modelRule))
    for (int n : {1, 2, 3}) p[n] = s.Apply(p[n]);
  const int row = GetRuleTagNumber("3p", modelRule);
  for (int n = 1; n <= 6; ++n) p[n] += RowEnding(row, n);
  for (const Text* rule : {&modelRule, static_cast<const Text*>(&rec.Rule)})
    if (s.Read("2f", *rule))
      for (int n : {4, 5, 6}) p[n] += ";" + s.Apply(p[n]);
  for (const Text* rule : {&modelRule, static_cast<const Text*>(&rec.Rule)}) {
    if (!s.Read("2i", *rule)) continue;
    for (int n = 1; n <= 6; ++n) {
      const Text to = GetSlashItem(s.to, n);
      if (!to.empty()) p[n] = ReplaceLast(p[n], GetSlashItem(s.from, n), to);
    }
  }
  if (s.Read("3f", modelRule)) AddAlternativesByList(s, p);
  if (s.Read("3f", rec.Rule)) AddStemAlternatives(s, unchanged, p);
  return Join(p);
}

Text Participle(TVerbRecord rec) {
  const Text modelRule = Conj_osw::GetRule(rec.Model);
  Text work = rec.Stem + "et";
  Sub s;
  if (s.Read("4c", modelRule)) rec.Stem = s.Apply(rec.Stem);
  if (s.Read("4a", modelRule)) work = s.Apply(rec.Stem);
  if (s.Read("4b", modelRule)) work += ";" + s.Apply(work);
  if (s.Read("4a", rec.Rule)) work = s.to;
  if (s.Read("4b", rec.Rule)) work += ";" + s.to;
  return Conj_osw::ExpandOptionalLetters(work + "/");
}

Text SecondParticiple(TVerbRecord rec) {
  const Text modelRule = Conj_osw::GetRule(rec.Model);
  Text work = rec.Stem + "ande";
  Sub s;
  if (s.Read("5a", modelRule)) work = s.Apply(rec.Stem);
  if (s.Read("5a", rec.Rule)) work = s.Apply(rec.Stem);
  return work + "/";
}

Text Imperative(TVerbRecord rec) {
  const Text modelRule = Conj_osw::GetRule(rec.Model);
  rec.Mood = 0;
  const Text present = Present(rec);
  Persons p;
  const Text first = GetAlternative(GetSlashItem(present, 1), 1);
  const bool keepLast = Has("5g", modelRule);
  p[2] = keepLast || first.empty() ? first : LeftStr(first, Length(first) - 1);
  p[4] = GetSlashItem(present, 4);
  p[5] = GetSlashItem(present, 5);
  Sub s;
  if (s.Read("5g", modelRule)) p[2] = s.Apply(p[2]);
  if (s.Read("5g", rec.Rule)) p[2] = s.to;
  if (s.Read("5h", modelRule)) p[4] = s.Apply(p[4]);
  if (s.Read("5i", modelRule)) p[5] = s.Apply(p[5]);
  return Join(p);
}

}  // namespace tamlor::Taiv_osw
