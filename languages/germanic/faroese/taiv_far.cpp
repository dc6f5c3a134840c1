/*
 * Cuts a Faroese infinitive to a stem, then builds tense forms from that stem by replaying rule
 * items. AnalyseVerb must run first, since the form routines read Stem, Model, Rule and Reflexive
 * from the record it fills. The model's items are applied before the verb's own, which add to or
 * replace the result. Gerund builds on Infinitive and Imperative on Present, so a change in either
 * carries over. The records are passed by value, so building a form leaves the caller's record
 * unchanged.
 */
#include "languages/germanic/faroese/taiv_far.h"

#include "kernel/module_toolkit.h"
#include "kernel/rule_tables.h"
#include "kernel/tamlor_strings.h"
#include "languages/common/code_page.h"
#include "languages/common/listed_verb.h"
#include "languages/common/rule_items.h"
#include "languages/germanic/faroese/conj_far.h"

namespace tamlor::Taiv_far {

namespace {

using common::AllPersons;
using common::HasItem;
using common::JoinPersons;
using common::Persons;
using common::Substitution;

// The from-text that stands for a final doubled letter.
constexpr std::string_view kDoubled = "CC";

// x -> y of a substitution, or the doubled-letter step when x is "CC".
Text ApplyStep(const Substitution& s, const Text& form) {
  // "CC" is a pattern, not text to search for, so the item's own replacement goes unused here.
  return s.from == kDoubled ? ShortenDoubled(form) : s.Apply(form);
}

// The item `tag` of the rule applied to the persons from..to.
void ChangePersons(std::string_view tag, const Text& rule, int from, int to, Persons& p,
                   bool doubledStep) {
  Substitution s;
  if (!s.Read(tag, rule)) return;
  for (int n = from; n <= to; ++n) p[n] = doubledStep ? ApplyStep(s, p[n]) : s.Apply(p[n]);
}

// Each person gains its ending from the group the number item `tag` names;
// nothing when the rule names no group.
void AppendGroup(std::string_view tag, const Text& rule, Persons& p) {
  const int group = GetRuleTagNumber(tag, rule);
  if (group <= 0) return;
  // Group 10 starts at slot 6 * 9 + 1 = 55, which gives di, di, di, du, du, du.
  for (int n = 1; n <= 6; ++n) p[n] += Conj_far::GetEnding(6 * (group - 1) + n);
}

// A verb rule's list item: each person whose text is not empty gains the
// alternative a + ti.
void AddVerbAlternatives(std::string_view tag, const Text& verbRule, Persons& p) {
  Substitution s;
  if (!s.Read(tag, verbRule)) return;
  for (int n = 1; n <= 6; ++n) {
    const Text t = GetSlashItem(s.to, n);
    if (!t.empty()) p[n] += ";" + s.from + t;
  }
}

// A model's list item: each person whose text is not empty gains the
// alternative built from base(n) with a -> ti.
template <class Base>
void AddModelAlternatives(std::string_view tag, const Text& modelRule, Persons& p, Base base) {
  Substitution s;
  if (!s.Read(tag, modelRule)) return;
  for (int n = 1; n <= 6; ++n) {
    const Text t = GetSlashItem(s.to, n);
    if (!t.empty()) p[n] += ";" + ReplaceLast(base(n), s.from, t);
  }
}

}  // namespace

Text ShortenDoubled(const Text& form) {
  const size_t n = form.size();
  if (n < 2 || form[n - 1] != form[n - 2]) return form;
  // The last occurrence of the letter is the final one, so the first of the pair stays.
  return ReplaceLast(form, Text(1, form[n - 1]), "+");
}

void AnalyseVerb(int /*languageId*/, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  rec.VerbClass = 0;
  rec.Reflexive = EndsWith(rec.Stem, "st") ? 1 : 0;
  Text rule;
  bool found = false;
  int model = Conj_far::LookUpVerb(rec.Stem, rule, found);
  if (rec.Reflexive == 1) {
    rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - 2);
    // The full spelling is tried first, so a model found for the "st" form wins over that of the
    // shortened verb.
    if (model == 0) model = Conj_far::LookUpVerb(rec.Stem, rule, found);
  }
  if (common::RecordListedVerb(model, rule, found, rec) == 0) return;
  Substitution s;
  // The model's cut comes first; the verb's own 0x works on what is left.
  if (s.Read("0x", Conj_far::GetRule(model))) rec.SetStem(s.Apply(rec.Stem));
  if (s.Read("0x", rec.Rule)) rec.SetStem(s.Apply(rec.Stem));
}

Text Infinitive(TVerbRecord rec) {
  Text work = rec.Stem;
  Substitution s;
  // The arguments are swapped to undo the cut: with {ja>}, "tel" gets "ja" back and becomes
  // "telja".
  if (s.Read("0x", Conj_far::GetRule(rec.Model))) work = ReplaceLast(work, s.to, s.from);
  if (rec.Reflexive == 1) work += "st";
  if (s.Read("0b", rec.Rule)) work += ";" + s.to;
  if (s.Read("0a", rec.Rule)) work = s.Apply(work);
  return work + "/";
}

Text Gerund(TVerbRecord rec) {
  // Only the first alternative is kept, so "ndi" joins a single infinitive: "kasta/" gives
  // "kastandi/".
  Text form = GetAlternative(GetSlashItem(Infinitive(rec), 1), 1);
  if (rec.Reflexive == 1) form = ReplaceLast(form, "st", "_");
  Substitution s;
  if (s.Read("5a", Conj_far::GetRule(rec.Model))) form = s.Apply(form);
  return form + "ndi/";
}

Text Participle(TVerbRecord rec) {
  const Text modelRule = Conj_far::GetRule(rec.Model);
  Text form = rec.Stem;
  Substitution s;
  if (HasItem("4", modelRule)) {
    if (s.Read("4a", modelRule)) form = ApplyStep(s, form);
    if (s.Read("4p", modelRule)) form = s.Apply(form);
  }
  // The verb's 4a discards the form built from the model; 4b then adds to whichever form stands.
  if (s.Read("4a", rec.Rule)) form = s.to;
  if (s.Read("4b", rec.Rule)) form += ";" + s.to;
  return form + "/";
}

Text Present(TVerbRecord rec) {
  const Text modelRule = Conj_far::GetRule(rec.Model);
  Persons p = AllPersons(rec.Stem);
  if (HasItem("1", modelRule)) {
    // Later items see the result of earlier ones. In model 29 "trú" first becomes "trúgv", and
    // only then can 1d find "úgv" and give "tr*ýrt" for person 2.
    ChangePersons("1a", modelRule, 1, 6, p, false);
    ChangePersons("1d", modelRule, 2, 2, p, false);
    ChangePersons("1j", modelRule, 3, 3, p, false);
    ChangePersons("1b", modelRule, 4, 4, p, false);
    ChangePersons("1c", modelRule, 5, 5, p, false);
    ChangePersons("1h", modelRule, 6, 6, p, false);
    ChangePersons("1e", modelRule, 1, 3, p, false);
    ChangePersons("1g", modelRule, 4, 6, p, false);
  }
  if (rec.Mood == 0) {
    AppendGroup("1p", modelRule, p);
    Substitution s;
    // 1s overwrites stem changes and endings alike, so its texts must be complete after the shared
    // beginning.
    if (s.Read("1s", modelRule))
      for (int n = 1; n <= 6; ++n) p[n] = s.from + GetSlashItem(s.to, n);
    const Text stem = rec.Stem;
    // These alternatives start from the bare stem, so their texts must bring their own endings.
    AddModelAlternatives("1m", modelRule, p, [&stem](int) { return stem; });
    AddVerbAlternatives("1m", rec.Rule, p);
  }
  return JoinPersons(p);
}

Text Past(TVerbRecord rec) {
  const Text modelRule = Conj_far::GetRule(rec.Model);
  Persons p = AllPersons(rec.Stem);
  if (HasItem("3", modelRule) || HasItem("2", rec.Rule)) {
    // The order matters. In model 20 "bind" becomes "b*and", then "b*an+t" for persons 1 to 3, and
    // 3e cuts person 2 to "b*an" before "st" is added.
    ChangePersons("3a", modelRule, 1, 6, p, true);
    ChangePersons("3c", modelRule, 4, 6, p, false);
    ChangePersons("3d", modelRule, 1, 3, p, false);
    ChangePersons("3D", modelRule, 1, 3, p, false);
    ChangePersons("3e", modelRule, 2, 2, p, false);
    Substitution s;
    // This must precede the endings, because the doubled letter is recognised only at the end:
    // "spr*att" becomes "spr*at+".
    if (s.Read("3E", modelRule) && s.from == kDoubled) p[2] = ShortenDoubled(p[2]);
  }
  if (rec.Mood == 0) {
    AppendGroup("3p", modelRule, p);
    const Persons inflected = p;
    // Unlike 1m, 3m rewrites the form with its ending: in model 25 "b*arst" gains the alternative
    // "b*art".
    AddModelAlternatives("3m", modelRule, p, [&inflected](int n) { return inflected[n]; });
    AddVerbAlternatives("3m", rec.Rule, p);
  }
  return JoinPersons(p);
}

Text Imperative(TVerbRecord rec) {
  const Text present = Present(rec);
  Persons p;
  p[2] = rec.Stem;
  // Persons 4 and 5 swap the last "a" of the present for their own ending: "kasta" gives "kastum".
  p[4] = ReplaceLast(GetSlashItem(present, 4), "a", "um");
  p[5] = ReplaceLast(GetSlashItem(present, 5), "a", "ið"_cp);
  const Text modelRule = Conj_far::GetRule(rec.Model);
  Substitution s;
  if (s.Read("6a", modelRule))
    for (int n = 1; n <= 6; ++n) {
      const Text t = GetSlashItem(s.to, n);
      // 6a replaces a person outright, starting from the stem: model 82 gives "verum" for person
      // 4, whose present "*eru" has no "a" to swap.
      if (!t.empty()) p[n] = ReplaceLast(rec.Stem, s.from, t);
    }
  if (s.Read("6b", modelRule))
    for (int n = 1; n <= 6; ++n) {
      const Text t = GetSlashItem(s.to, n);
      if (!t.empty()) p[n] += ";" + ReplaceLast(rec.Stem, s.from, t);
    }
  return JoinPersons(p);
}

}  // namespace tamlor::Taiv_far
