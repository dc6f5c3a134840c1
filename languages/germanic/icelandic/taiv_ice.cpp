#include "languages/germanic/icelandic/taiv_ice.h"

#include <array>
#include <initializer_list>

#include "kernel/module_toolkit.h"
#include "kernel/tamlor_strings.h"
#include "languages/common/code_page.h"
#include "languages/common/listed_verb.h"
#include "languages/common/rule_items.h"
#include "languages/germanic/icelandic/conj_ice.h"

// The rule items the routines read ({a>b}: the last a becomes b; an empty a
// appends b; a to-list "t1/../t6/" gives one text per person). Of a model's
// rule (c_ice.cpp):
//   0x          the stem cut from the infinitive (undone by the infinitive)
//   1a-1h, 1j   present stem changes: 1a all persons, 1b person 4; in the
//               indicative 1d, 1j, 1c, 1h persons 2, 3, 5, 6 and 1e, 1g
//               persons 1-3; in the subjunctive 1f all persons
//   1p, 1q      ending groups of the present indicative and subjunctive
//   1s, 1t      whole present persons (a + t_i)
//   1m, 1n      present alternatives, RL(stem, a, t_i)
//   3a, 3k, 3l  past stem changes (all, 1-3, 4-6); indicative 3b (all), 3c
//               (4-6), 3d (1-3), 3i (1-3 when person 1 ends in a), 3e
//               (person 2); subjunctive 3f (all), 3g (4-6)
//   3p, 3q      ending groups of the past indicative and subjunctive
//   3j          the past persons whose ending is attached (AttachEnding)
//   3m, 3n      past alternatives
//   4a, 4p      the participle from the stem
//   5a          the present participle before "ndi"
//   6a, 6b      imperative persons and their alternatives
// Of the verb's own rule: 0x the stem, 0a and 0b the infinitive, 1m, 1n,
// 3m, 3n whole alternatives (a + t_i), 3h past stem change, 4a and 4b the
// participle.
namespace tamlor::Taiv_ice {

namespace {

using common::HasItem;
using common::Substitution;
using Persons = std::array<Text, 7>;  // persons 1..6

constexpr int kAuxiliaryModel = 159;  // hafa

Text Join(const Persons& p) {
  Text joined;
  for (int n = 1; n <= 6; ++n) joined += p[n] + "/";
  return joined;
}

// An impersonal verb (the verb's own flag "I": mig langar, það rignir) takes
// the third person singular in every person; the persons other than the third
// are then marked not in use.
bool Impersonal(const TVerbRecord& rec) {
  return rec.Compound == 0 && GetRuleTagNumber("I", rec.Rule) >= 0;
}

void ThirdSingularThroughout(const TVerbRecord& rec, Persons& p) {
  if (!Impersonal(rec)) return;
  for (int n = 1; n <= 6; ++n) p[n] = p[3];
}

// The change read from `tag` of `rule` on the persons named.
void Change(std::string_view tag, const Text& rule, Persons& p,
            std::initializer_list<int> persons) {
  Substitution s;
  if (!s.Read(tag, rule)) return;
  for (const int n : persons) p[n] = s.Apply(p[n]);
}

void ChangeAll(std::string_view tag, const Text& rule, Persons& p) {
  Change(tag, rule, p, {1, 2, 3, 4, 5, 6});
}

// The endings of group `group` (slots 6(group-1)+1 .. +6) after each person.
void AppendGroup(int group, Persons& p) {
  if (group <= 0) return;
  for (int n = 1; n <= 6; ++n) p[n] += Conj_ice::GetEnding(6 * (group - 1) + n);
}

// Person i becomes a + t_i (for every person).
void WholePersons(std::string_view tag, const Text& rule, Persons& p) {
  Substitution s;
  if (!s.Read(tag, rule)) return;
  for (int n = 1; n <= 6; ++n) p[n] = s.from + GetSlashItem(s.to, n);
}

// Alternatives of the persons whose t_i is not empty: from the model's item
// RL(stem, a, t_i), from the verb's own item a + t_i.
void AddAlternatives(std::string_view tag, const Text& modelRule, const Text& verbRule,
                     const Text& stem, Persons& p) {
  Substitution s;
  if (s.Read(tag, modelRule)) {
    for (int n = 1; n <= 6; ++n) {
      const Text value = GetSlashItem(s.to, n);
      if (!value.empty()) p[n] += ";" + ReplaceLast(stem, s.from, value);
    }
  }
  if (s.Read(tag, verbRule)) {
    for (int n = 1; n <= 6; ++n) {
      const Text value = GetSlashItem(s.to, n);
      if (!value.empty()) p[n] += ";" + s.from + value;
    }
  }
}

void AddMiddleVoice(const TVerbRecord& rec, Persons& p) {
  if (rec.Reflexive == 0 || rec.Compound != 0) return;
  for (int n = 1; n <= 6; ++n) p[n] = Conj_ice::AddMiddleVoice(p[n]);
}

}  // namespace

void AnalyseVerb(int /*languageId*/, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  rec.VerbClass = 0;
  rec.Reflexive = EndsWith(rec.Stem, "st") ? 1 : 0;
  Text rule;
  bool found = false;
  int model = Conj_ice::LookUpVerb(rec.Stem, rule, found);
  if (rec.Reflexive) {
    rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - 2);
    if (model == 0) model = Conj_ice::LookUpVerb(rec.Stem, rule, found);
  }
  if (common::RecordListedVerb(model, rule, found, rec) == 0) return;
  Substitution s;
  if (s.Read("0x", Conj_ice::GetRule(rec.Model))) rec.Stem = Short30(s.Apply(rec.Stem));
  if (s.Read("0x", rec.Rule)) rec.Stem = Short30(s.Apply(rec.Stem));
}

Text Infinitive(TVerbRecord rec) {
  Text work = rec.Stem;
  Substitution s;
  if (s.Read("0x", Conj_ice::GetRule(rec.Model))) work = ReplaceLast(work, s.to, s.from);
  if (rec.Reflexive) work += "st";
  if (s.Read("0b", rec.Rule)) work += ";" + s.to;
  if (s.Read("0a", rec.Rule)) work = s.Apply(work);
  return work + "/";
}

Text Present(TVerbRecord rec) {
  const Text modelRule = Conj_ice::GetRule(rec.Model);
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = rec.Stem;
  if (HasItem("1", modelRule)) {
    ChangeAll("1a", modelRule, p);
    Change("1b", modelRule, p, {4});
    if (rec.Mood == 0) {
      Change("1d", modelRule, p, {2});
      Change("1j", modelRule, p, {3});
      Change("1c", modelRule, p, {5});
      Change("1h", modelRule, p, {6});
      Change("1e", modelRule, p, {1, 2, 3});
      Change("1g", modelRule, p, {1, 2, 3});
    } else {
      ChangeAll("1f", modelRule, p);
    }
  }
  const bool indicative = rec.Mood == 0;
  AppendGroup(GetRuleTagNumber(indicative ? "1p" : "1q", modelRule), p);
  WholePersons(indicative ? "1s" : "1t", modelRule, p);
  AddAlternatives(indicative ? "1m" : "1n", modelRule, rec.Rule, rec.Stem, p);
  AddMiddleVoice(rec, p);
  if (rec.Compound == 1 && rec.Model == kAuxiliaryModel)
    for (int n = 1; n <= 6; ++n) p[n] = GetAlternative(p[n], 1);
  ThirdSingularThroughout(rec, p);
  return Join(p);
}

Text Past(TVerbRecord rec) {
  const Text modelRule = Conj_ice::GetRule(rec.Model);
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = rec.Stem;
  if (HasItem("3", modelRule) || HasItem("2", rec.Rule)) {
    ChangeAll("3a", modelRule, p);
    Change("3k", modelRule, p, {1, 2, 3});
    Change("3l", modelRule, p, {4, 5, 6});
    if (rec.Mood == 1) {
      ChangeAll("3f", modelRule, p);
      Change("3g", modelRule, p, {4, 5, 6});
      ChangeAll("3h", rec.Rule, p);
    } else {
      ChangeAll("3b", modelRule, p);
      Change("3c", modelRule, p, {4, 5, 6});
      Change("3d", modelRule, p, {1, 2, 3});
      Substitution s;
      if (s.Read("3i", modelRule) && EndsWith(p[1], s.from))
        for (int n = 1; n <= 3; ++n) p[n] = s.Apply(p[n]);
      Change("3e", modelRule, p, {2});
      Change("3h", rec.Rule, p, {4, 5, 6});
    }
  }
  if (rec.Mood == 1) {
    AppendGroup(GetRuleTagNumber("3q", modelRule), p);
    AddAlternatives("3n", modelRule, rec.Rule, rec.Stem, p);
  } else {
    const int group = GetRuleTagNumber("3p", modelRule);
    Substitution attached;
    const bool hasAttached = attached.Read("3j", modelRule);
    if (group > 0) {
      for (int n = 1; n <= 6; ++n) {
        const Text ending = Conj_ice::GetEnding(6 * (group - 1) + n);
        if (hasAttached && !GetSlashItem(attached.to, n).empty())
          p[n] = Conj_ice::AttachEnding(p[n], ending);
        else
          p[n] += ending;
      }
    }
    AddAlternatives("3m", modelRule, rec.Rule, rec.Stem, p);
  }
  AddMiddleVoice(rec, p);
  ThirdSingularThroughout(rec, p);
  return Join(p);
}

Text FutureAndConditional(TVerbRecord rec) {
  static const char* const kMun[] = {"", "mun", "munt", "mun", "munum", "munuð"_cp, "munu"};
  static const char* const kMundi[] = {"",       "mundi",     "mundir", "mundi",
                                       "mundum", "munduð"_cp, "mundu"};
  // The auxiliary of a compound tense ("mun hafa kallast") keeps its active
  // infinitive; every alternative of the infinitive takes "mun" or "mundi".
  if (rec.Compound == 1) rec.Reflexive = 0;
  const Text infinitive = StripFormMarkers(GetSlashItem(Infinitive(rec), 1));
  Persons p;
  for (int n = 1; n <= 6; ++n) {
    const Text auxiliary = rec.TenseVariant == 1 ? kMun[n] : kMundi[n];
    for (int k = 1; k <= CountAlternatives(infinitive); ++k) {
      if (k > 1) p[n] += ";";
      p[n] += auxiliary + " " + GetAlternative(infinitive, k);
    }
  }
  ThirdSingularThroughout(rec, p);
  return Join(p);
}

Text Gerund(TVerbRecord rec) {
  Text work = GetAlternative(GetSlashItem(Infinitive(rec), 1), 1);
  if (rec.Reflexive) work = ReplaceLast(work, "st", "_");
  Substitution s;
  if (s.Read("5a", Conj_ice::GetRule(rec.Model))) work = s.Apply(work);
  return work + "ndi/";
}

Text Participle(TVerbRecord rec) {
  const Text modelRule = Conj_ice::GetRule(rec.Model);
  Text work = rec.Stem;
  Substitution s;
  if (HasItem("4", modelRule)) {
    if (s.Read("4a", modelRule)) work = s.Apply(work);
    if (s.Read("4p", modelRule)) work = s.Apply(work);
  }
  if (s.Read("4a", rec.Rule)) work = s.to;
  if (s.Read("4b", rec.Rule)) work += ";" + s.to;
  if (rec.Reflexive) work = Conj_ice::AddMiddleVoice(work);
  return work + "/";
}

Text Imperative(TVerbRecord rec) {
  if (Impersonal(rec)) return "//////";
  const Text modelRule = Conj_ice::GetRule(rec.Model);
  rec.Mood = 0;
  rec.Compound = 0;
  const Text present = Present(rec);
  Persons p;
  p[2] = rec.Stem;
  p[4] = GetSlashItem(present, 4);
  p[5] = GetSlashItem(present, 5);
  Substitution s;
  if (s.Read("6a", modelRule)) {
    for (int n = 1; n <= 6; ++n) {
      const Text value = GetSlashItem(s.to, n);
      if (!value.empty()) p[n] = ReplaceLast(rec.Stem, s.from, value);
    }
  }
  // The alternatives of 6b are active forms ("kallaðu"): a middle-voice verb
  // has none.
  if (rec.Reflexive == 0 && s.Read("6b", modelRule)) {
    for (int n = 1; n <= 6; ++n) {
      const Text value = GetSlashItem(s.to, n);
      if (!value.empty()) p[n] += ";" + ReplaceLast(rec.Stem, s.from, value);
    }
  }
  return Join(p);
}

}  // namespace tamlor::Taiv_ice
