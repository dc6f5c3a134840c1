#include "languages/germanic/middle_high_german/taiv_mge.h"

#include <array>
#include <initializer_list>

#include "kernel/tamlor_strings.h"
#include "languages/common/code_page.h"
#include "languages/common/listed_verb.h"
#include "languages/germanic/middle_high_german/conj_mge.h"

// The rule items the routines read ({a>b}: the last a of the stem or form
// becomes b; an empty a appends b). Of a model's rule (c_mge.cpp):
//   0x, 0z      the stem: a correction, and the infinitive's ending ("0z{>n}":
//               the infinitive is the stem plus "n"; without 0z it is "en")
//   0a, 0b, 1o  the infinitive and a second one
//   1p, 1q      ending rows of the present indicative and subjunctive
//   1b-1v       present stems, person changes and alternatives; 1s, 1t whole
//               person lists
//   3p, 3q      ending rows of the past indicative and subjunctive
//   2a-2w, 2u   past stems and person changes; 3f-3o past alternatives
//   4a-4c       the past participle
//   5a, 5c      the present participle
//   5g-5i       the imperative
// Of the verb's own rule: 0x the stem, 0b a second infinitive, 0d an
// inseparable prefix in place of "ge", 2f, 2g, 3f, 3g, 3i past alternatives,
// 4a, 4b the past participle, 5g the imperative singular.
namespace tamlor::Taiv_mge {

namespace {

using Persons = std::array<Text, 7>;  // persons 1..6

constexpr int kModelWithSecondStem = 150;

struct Sub {
  Text from, to;
  bool Read(std::string_view tag, const Text& rule) {
    return GetRuleTagSubstitution(tag, rule, from, to);
  }
  Text Apply(std::string_view text) const { return ReplaceLast(text, from, to); }
  // Entry n of a person list {a>t1/../t6/} applied to the text.
  Text ApplyEntry(std::string_view text, int n) const {
    return ReplaceLast(text, from, GetSlashItem(to, n));
  }
};

// Whether some item of the rule has a tag beginning with the group digit.
bool HasGroup(char group, const Text& rule) {
  return (!rule.empty() && rule[0] == group) || rule.find(Text("/") + group) != Text::npos;
}

// Ending row `row` (rows of six from 0) of person p; a row below 0 (the item
// is missing) adds nothing.
Text RowEnding(int row, int person) {
  return row < 0 ? Text() : Conj_mge::GetEnding(row * 6 + person);
}

void AppendRow(int row, Persons& p) {
  for (int n = 1; n <= 6; ++n) p[n] += RowEnding(row, n);
}

Text Joined(const Persons& p) {
  Text joined;
  for (int n = 1; n <= 6; ++n) joined += p[n] + "/";
  return joined;
}

void Change(Sub& s, std::string_view tag, const Text& rule, Persons& p,
            std::initializer_list<int> persons) {
  if (!s.Read(tag, rule)) return;
  for (int n : persons) p[n] = s.Apply(p[n]);
}

// Each listed person gains the alternative ";" + (its form with the item's
// substitution).
void AddAlternative(Sub& s, std::string_view tag, const Text& rule, Persons& p,
                    std::initializer_list<int> persons) {
  if (!s.Read(tag, rule)) return;
  for (int n : persons) p[n] += ";" + s.Apply(p[n]);
}

constexpr std::initializer_list<int> kAll = {1, 2, 3, 4, 5, 6};

}  // namespace

void AnalyseVerb(int /*languageId*/, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  rec.Reflexive = 0;
  Text rule;
  bool found = false;
  int model = rec.Stem.empty() ? 0 : Conj_mge::LookUpVerb(rec.Stem, rule, found);
  if (model < 0 || model > 255) model = 0;
  // A model without a row (the guess for "-ân") has nothing to build from.
  if (model != 0 && Conj_mge::GetRule(model).empty()) model = 0;
  if (model == kModelWithSecondStem) {
    if (EndsWith(rec.Stem, "llen")) rule += "/0x{le>}";
    rule += "/3f{el>*al}";
  }
  if (common::RecordListedVerb(model, rule, found, rec) == 0) {
    rec.VerbClass = 0;
    return;
  }
  rec.VerbClass = 1;
  const Text modelRule = Conj_mge::GetRule(rec.Model);
  Sub s;
  if (s.Read("0x", modelRule)) rec.SetStem(s.Apply(rec.Stem));
  if (s.Read("0x", rec.Rule)) rec.SetStem(s.Apply(rec.Stem));
  if (s.Read("0z", modelRule)) {
    rec.SetStem(ReplaceLast(rec.Stem, s.to, s.from));
  } else {
    rec.SetStem(LeftStr(rec.Stem, Length(rec.Stem) - 2));
  }
}

Text Infinitive(TVerbRecord rec) {
  const Text modelRule = Conj_mge::GetRule(rec.Model);
  Text ending;
  switch (GetRuleTagNumber("1o", modelRule)) {
    case 1: ending = "on"; break;
    case 2: ending = "än"_cp; break;
    case 3: ending = "ön"_cp; break;
    default: ending = "en"; break;
  }
  Text work = Cut(rec.Stem + ending, 32);
  Sub s;
  if (s.Read("0z", modelRule)) work = s.Apply(rec.Stem);
  if (s.Read("0a", modelRule)) work = s.Apply(rec.Stem);
  if (s.Read("0b", rec.Rule)) work += ";" + s.to;
  if (s.Read("0b", modelRule)) work += ";" + s.Apply(rec.Stem);
  return work + "/";
}

Text Present(TVerbRecord rec) {
  const Text modelRule = Conj_mge::GetRule(rec.Model);
  const bool indicative = rec.Mood == 0;
  Sub s;
  if (s.Read("1v", modelRule)) rec.SetStem(s.Apply(rec.Stem));
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = rec.Stem;
  if (HasGroup('1', modelRule)) {
    Change(s, "1k", modelRule, p, {2, 3});
    if (indicative) Change(s, "1l", modelRule, p, {1, 2, 3});
  }
  if (!indicative) {
    for (int n = 1; n <= 6; ++n) p[n] = rec.Stem;
    AppendRow(GetRuleTagNumber("1q", modelRule) - 1, p);
    if (s.Read("1t", modelRule))
      for (int n = 1; n <= 6; ++n) p[n] = s.ApplyEntry(rec.Stem, n);
    AddAlternative(s, "1i", modelRule, p, kAll);
  } else {
    Change(s, "1b", modelRule, p, {4, 5, 6});
    AppendRow(GetRuleTagNumber("1p", modelRule) - 1, p);
    Change(s, "1d", modelRule, p, {2});
    AddAlternative(s, "1g", modelRule, p, {2, 3});
    AddAlternative(s, "1h", modelRule, p, {4, 5, 6});
    if (s.Read("1s", modelRule))
      for (int n = 1; n <= 6; ++n) p[n] = s.ApplyEntry(rec.Stem, n);
  }
  Change(s, "1f", modelRule, p, {2, 3});
  return Conj_mge::ExpandForms(Joined(p));
}

Text Past(TVerbRecord rec) {
  const Text modelRule = Conj_mge::GetRule(rec.Model);
  const bool indicative = rec.Mood == 0;
  const Text saved = rec.Stem;
  Text stem = rec.Stem;
  Sub s;
  if (s.Read("2v", modelRule)) stem = s.Apply(stem);
  if (indicative && s.Read("2w", modelRule)) stem = s.Apply(saved);
  if (s.Read("2a", modelRule)) stem = s.Apply(stem);
  if (const int cut = GetRuleTagNumber("2u", modelRule); cut >= 0)
    stem = LeftStr(stem, Length(stem) - cut) + "+";
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = stem;
  if (HasGroup('2', modelRule)) {
    Change(s, "2b", modelRule, p, {2});
    Change(s, "2c", modelRule, p, {1, 3});
    Change(s, "2d", modelRule, p, {2, 4, 5, 6});
    Change(s, "2e", modelRule, p, {4, 5, 6});
  }
  if (!indicative) {
    for (int n = 1; n <= 6; ++n) p[n] = stem;
    AppendRow(GetRuleTagNumber("3q", modelRule) - 1, p);
  } else {
    AppendRow(GetRuleTagNumber("3p", modelRule) - 1, p);
    AddAlternative(s, "2f", modelRule, p, {4, 5, 6});
    AddAlternative(s, "2f", rec.Rule, p, {4, 5, 6});
    AddAlternative(s, "2g", modelRule, p, {1, 3});
    if (s.Read("2g", rec.Rule))
      for (int n : {1, 3}) p[n] += ";" + s.to;
  }
  Change(s, "3h", modelRule, p, kAll);
  AddAlternative(s, "3f", modelRule, p, kAll);
  if (!indicative && s.Read("3i", rec.Rule))
    for (int n = 1; n <= 6; ++n) p[n] += ";" + s.ApplyEntry(saved, n);
  AddAlternative(s, "3f", rec.Rule, p, kAll);
  if (s.Read("3g", rec.Rule))
    for (int n = 1; n <= 6; ++n) p[n] += ";" + s.ApplyEntry(saved, n);
  Text forms = Conj_mge::ExpandForms(Joined(p));
  if (s.Read("3o", modelRule)) {
    Persons expanded;
    for (int n = 1; n <= 6; ++n) expanded[n] = s.Apply(GetSlashItem(forms, n));
    forms = Joined(expanded);
  }
  return forms;
}

Text Participle(TVerbRecord rec) {
  const Text modelRule = Conj_mge::GetRule(rec.Model);
  Text prefix = "ge";
  Text stem = rec.Stem;
  Sub s;
  if (s.Read("0d", rec.Rule)) {
    prefix = s.to;
    stem = CopyFrom(stem, Length(prefix) + 1);
  }
  Text work = prefix + stem + "et";
  if (s.Read("4c", modelRule)) stem = s.Apply(stem);
  if (s.Read("4a", modelRule)) work = prefix + s.Apply(stem);
  if (s.Read("4b", modelRule)) work += ";" + prefix + s.Apply(stem);
  if (s.Read("4a", rec.Rule)) work = prefix + s.Apply(stem);
  if (s.Read("4b", rec.Rule)) work += ";" + s.to;
  return Conj_mge::ExpandForms(work + "/");
}

Text SecondParticiple(TVerbRecord rec) {
  const Text modelRule = Conj_mge::GetRule(rec.Model);
  Sub s;
  Text work = rec.Stem;
  if (s.Read("5c", modelRule)) work = s.Apply(work);
  work += "ende";
  if (s.Read("0z", modelRule)) work = s.Apply(rec.Stem) + "de";
  if (s.Read("5a", modelRule)) work = s.Apply(rec.Stem);
  return work + "/";
}

Text Imperative(TVerbRecord rec) {
  const Text modelRule = Conj_mge::GetRule(rec.Model);
  rec.Mood = 0;
  const Text present = Present(rec);
  Persons p;
  const Text first = GetSlashItem(present, 1);
  p[2] = LeftStr(first, Length(first) - 1);
  p[4] = GetSlashItem(present, 4);
  p[5] = GetSlashItem(present, 5);
  Sub s;
  Change(s, "5g", modelRule, p, {2});
  if (s.Read("5g", rec.Rule)) p[2] = s.to;
  Change(s, "5h", modelRule, p, {4});
  Change(s, "5i", modelRule, p, {5});
  return Conj_mge::ExpandForms(Joined(p));
}

}  // namespace tamlor::Taiv_mge
