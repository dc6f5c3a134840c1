#include "languages/germanic/old_english/taiv_oen.h"

#include <array>

#include "kernel/tamlor_strings.h"
#include "languages/common/code_page.h"
#include "languages/common/listed_verb.h"
#include "languages/germanic/old_english/conj_oen.h"

// The rule items the routines read ({a>b}: the last a of the stem or form
// becomes b; an empty a appends b). Of a model's rule (c_oen.cpp):
//   0z          the infinitive ends in "n" alone (else "an")
//   0x, 0a      the stem after the ending is cut, the infinitive
//   1o<n>       class vowel of the weak verbs in "on", "än", "ön"
//   1k, 2k      the stem's last letter gives way to the present / past ending
//   1p, 3p, 5p  ending rows of the present, past and imperative
//   1c-1v       present stems and alternatives
//   2c-2v       past stems and alternatives
//   4a-4c       the past participle
//   5a, 5c      the present participle
//   5g-5i       the imperative
// Of the verb's own rule: 0x the stem, 0b a second infinitive, 0d an
// inseparable prefix in place of "ge", 2v the past stem, 4a, 4b the past
// participle.
namespace tamlor::Taiv_oen {

namespace {

using Persons = std::array<Text, 7>;  // persons 1..6

constexpr int kSubjunctiveRow = 7;

struct Sub {
  Text from, to;
  bool Read(std::string_view tag, const Text& rule) {
    return GetRuleTagSubstitution(tag, rule, from, to);
  }
  Text Apply(std::string_view text) const { return ReplaceLast(text, from, to); }
};

bool Has(std::string_view tag, const Text& rule) { return GetRuleTagNumber(tag, rule) >= 0; }

// The class vowel of a weak verb in "on", "än", "ön"; empty for the others.
Text ClassVowel(const Text& modelRule) {
  switch (GetRuleTagNumber("1o", modelRule)) {
    case 1: return "o";
    case 2: return "ä"_cp;
    case 3: return "ö"_cp;
    default: return Text();
  }
}

// The ending of person p in row `row` of the ending list (rows of six).
Text RowEnding(int row, int person) { return Conj_oen::GetEnding((row - 1) * 6 + person); }

Text Join(const Persons& p) {
  Text joined;
  for (int n = 1; n <= 6; ++n) joined += p[n] + "/";
  return Conj_oen::ExpandOptionalLetters(joined);
}

// Each listed person gets the alternative ";" + (its form with the item's
// substitution).
void AddAlternative(Sub& s, std::string_view tag, const Text& rule, Persons& p,
                    std::initializer_list<int> persons) {
  if (!s.Read(tag, rule)) return;
  for (int n : persons) p[n] += ";" + s.Apply(p[n]);
}

void Change(Sub& s, std::string_view tag, const Text& rule, Persons& p,
            std::initializer_list<int> persons) {
  if (!s.Read(tag, rule)) return;
  for (int n : persons) p[n] = s.Apply(p[n]);
}

// The last `from` of the text turned into `to` (single characters).
Text LastCharTo(const Text& text, char from, const Text& to) {
  const size_t at = text.rfind(from);
  if (at == Text::npos) return text;
  return text.substr(0, at) + to + text.substr(at + 1);
}

}  // namespace

void AnalyseVerb(int /*languageId*/, const Text& word, TVerbRecord& rec) {
  if (!common::ReadListedRecord(word, rec, &Conj_oen::LookUpVerb)) return;
  rec.VerbClass = 1;
  const Text modelRule = Conj_oen::GetRule(rec.Model);
  const int cut = Has("0z", modelRule) ? 1 : 2;
  rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - cut);
  Sub s;
  if (s.Read("0x", rec.Rule)) rec.SetStem(s.Apply(rec.Stem));
  if (s.Read("0x", modelRule)) rec.SetStem(s.Apply(rec.Stem));
}

Text Infinitive(TVerbRecord rec) {
  const Text modelRule = Conj_oen::GetRule(rec.Model);
  Text work;
  if (Has("0z", modelRule)) {
    work = rec.Stem + "n";
  } else {
    const Text vowel = ClassVowel(modelRule);
    work = rec.Stem + (vowel.empty() ? Text("a") : vowel) + "n";
  }
  Sub s;
  if (s.Read("0a", modelRule)) work = s.Apply(rec.Stem);
  if (s.Read("0b", rec.Rule)) work += ";" + s.to;
  return work + "/";
}

Text Present(TVerbRecord rec) {
  const Text modelRule = Conj_oen::GetRule(rec.Model);
  const bool indicative = rec.Mood == 0;
  Sub s;
  if (s.Read("1v", modelRule)) rec.Stem = s.Apply(rec.Stem);
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = rec.Stem;
  if (indicative) {
    if (Has("1k", modelRule))
      for (int n : {2, 3}) p[n] = LeftStr(p[n], Length(p[n]) - 1) + "+";
    Change(s, "1c", modelRule, p, {2, 3});
    Change(s, "1l", modelRule, p, {1, 2, 3});
    Change(s, "1d", modelRule, p, {2});
    Change(s, "1i", modelRule, p, {4, 5, 6});
    const int row = GetRuleTagNumber("1p", modelRule);
    for (int n = 1; n <= 6; ++n) p[n] += RowEnding(row, n);
  } else {
    // A contracted stem ending in a or o (slëa-) takes the subjunctive
    // ending without its e: slëa, slëan. The weak verbs in "on" have
    // their class vowel instead and are left to it.
    const bool contracted = !rec.Stem.empty() &&
                            (rec.Stem.back() == 'a' || rec.Stem.back() == 'o') &&
                            ClassVowel(modelRule).empty();
    for (int n = 1; n <= 6; ++n) {
      Text ending = RowEnding(kSubjunctiveRow, n);
      if (contracted && !ending.empty() && ending.front() == 'e') ending.erase(0, 1);
      p[n] = rec.Stem + ending;
    }
  }
  Change(s, "1f", modelRule, p, {2, 3});
  if (indicative) {
    Change(s, "1g", modelRule, p, {3});
    AddAlternative(s, "1h", modelRule, p, {2, 3});
    Change(s, "1j", modelRule, p, {2});
    Change(s, "1r", modelRule, p, {1});
    AddAlternative(s, "1m", modelRule, p, {4, 5, 6});
    AddAlternative(s, "1q", modelRule, p, {1, 2, 3});
  } else {
    AddAlternative(s, "1n", modelRule, p, {1, 2, 3});
  }
  const Text vowel = ClassVowel(modelRule);
  if (!vowel.empty()) {
    if (indicative) {
      p[1] = LastCharTo(p[1], 'e', vowel);
      for (int n : {4, 5, 6}) p[n] = LastCharTo(p[n], 'a', vowel);
    } else {
      p[2] = p[3] = p[1];
      for (int n = 1; n <= 6; ++n) p[n] = LastCharTo(p[n], 'e', vowel);
    }
  }
  return Join(p);
}

Text Past(TVerbRecord rec) {
  const Text modelRule = Conj_oen::GetRule(rec.Model);
  const bool indicative = rec.Mood == 0;
  if ((Has("1k", modelRule) || Has("2k", modelRule)) && !rec.Stem.empty())
    rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - 1) + "+";
  Sub s;
  if (s.Read("2v", modelRule)) rec.Stem = s.Apply(rec.Stem);
  if (s.Read("2v", rec.Rule)) rec.Stem = s.Apply(rec.Stem);
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = rec.Stem;
  Change(s, "2c", modelRule, p, {1, 3});
  if (s.Read("2d", modelRule)) {
    for (int n : {2, 4, 5, 6}) p[n] = s.Apply(p[n]);
    if (!indicative) rec.Stem = s.Apply(rec.Stem);
  }
  const int n3 = GetRuleTagNumber("3p", modelRule);
  if (!indicative) {
    for (int n = 1; n <= 6; ++n) p[n] = rec.Stem + RowEnding(n3 + 11, n);
  } else {
    for (int n = 1; n <= 6; ++n) p[n] += RowEnding(n3 + 7, n);
    AddAlternative(s, "2e", modelRule, p, {1, 3});
    AddAlternative(s, "2f", modelRule, p, {1, 2, 3, 4, 5, 6});
    AddAlternative(s, "2g", modelRule, p, {4, 5, 6});
  }
  AddAlternative(s, "2h", modelRule, p, {1, 2, 3, 4, 5, 6});
  return Join(p);
}

Text Participle(TVerbRecord rec) {
  const Text modelRule = Conj_oen::GetRule(rec.Model);
  Text prefix = "ge";
  Sub s;
  Text stem = rec.Stem;
  if (s.Read("0d", rec.Rule)) {
    prefix = LeftStr(s.to, 10);
    if (StartsWith(stem, prefix)) stem = CopyFrom(stem, Length(prefix) + 1);
  }
  Text work = stem;
  if (Has("1k", modelRule) && !work.empty()) work = LeftStr(work, Length(work) - 1);
  work = prefix + work + "ed";
  if (s.Read("4c", modelRule)) stem = s.Apply(stem);
  if (s.Read("4a", modelRule)) work = prefix + s.Apply(stem);
  if (s.Read("4b", modelRule)) work += ";" + prefix + s.Apply(stem);
  if (s.Read("4a", rec.Rule)) work = prefix + s.Apply(stem);
  if (s.Read("4b", rec.Rule)) work += ";" + s.to;
  return Conj_oen::ExpandOptionalLetters(work + "/");
}

Text SecondParticiple(TVerbRecord rec) {
  const Text modelRule = Conj_oen::GetRule(rec.Model);
  Sub s;
  Text work = rec.Stem;
  if (s.Read("5c", modelRule)) work = s.Apply(work);
  const Text vowel = ClassVowel(modelRule);
  work += vowel == "ä"_cp ? "ände"_cp : vowel == "ö"_cp ? "önde"_cp : "ende";
  if (s.Read("5a", modelRule)) work = s.Apply(rec.Stem);
  return work + "/";
}

Text Imperative(TVerbRecord rec) {
  const Text modelRule = Conj_oen::GetRule(rec.Model);
  const int row = GetRuleTagNumber("5p", modelRule) + 15;
  Persons p;
  for (int n : {2, 5}) p[n] = rec.Stem + RowEnding(row, n);
  const Text vowel = ClassVowel(modelRule);
  if (!vowel.empty()) {
    p[2] += vowel == "o" ? Text("oh") : vowel;
    p[5] = LastCharTo(p[5], 'a', vowel);
  }
  Sub s;
  Change(s, "5g", modelRule, p, {2});
  AddAlternative(s, "5h", modelRule, p, {2});
  Change(s, "5i", modelRule, p, {5});
  return Join(p);
}

}  // namespace tamlor::Taiv_oen
