#include "languages/celtic/welsh/taiv_wel.h"

#include <array>
#include <initializer_list>

#include "kernel/endings.h"
#include "kernel/rule_tables.h"
#include "kernel/tamlor_strings.h"
#include "languages/celtic/seven_persons.h"
#include "languages/common/code_page.h"
#include "languages/common/rule_items.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Conj_wel {

namespace {

// Every occurrence of the mark after the vowel, last first, becomes the
// marked vowel and "+"; the marks left go.
Text Resolve(Text text, std::string_view pair, std::string_view marked, char mark) {
  for (int at = LastPos(pair, text); at > 0; at = LastPos(pair, text))
    text = LeftStr(text, at - 1) + Text(marked) + "+" + Text(std::string_view(text).substr(at + 1));
  Text kept;
  for (const char c : text)
    if (c != mark) kept += c;
  return kept;
}
}  // namespace

int LookUpVerb(std::string_view word, Text& rule, bool& found) {
  const int model = common::LookUpListedVerb(kLanguage, word, "", rule, found);
  return model < 0 || model > 255 ? 0 : model;
}

Text ResolveVowelMarks(std::string_view forms) {
  return Resolve(Resolve(Text(forms), "e%", "ë"_cp, '%'), "o~", "ô"_cp, '~');
}

}  // namespace tamlor::Conj_wel

namespace tamlor::Taiv_wel {

namespace {

using common::HasItem;
using common::Substitution;

using celtic::AllPersons;
using celtic::ApplyTo;
using celtic::ApplyToAll;
using celtic::ChangePersons;
using celtic::HasGroup;
using celtic::Persons;
using celtic::StemAlternatives;

Text Join(const Persons& p) { return Conj_wel::ResolveVowelMarks(celtic::JoinSeven(p)); }

// A whole tense from a list item: person i holds the stem with a -> u for
// every alternative u of value i. False when the rule has no such item.
bool FromStem(std::string_view tag, const Text& rule, const Text& stem, Persons& p) {
  Substitution s;
  if (!s.Read(tag, rule)) return false;
  for (int i = 1; i <= 7; ++i) {
    const Text value = GetSlashItem(s.to, i);
    Text form;
    // An empty entry is a person the verb does not have.
    for (int k = 1; !value.empty() && k <= CountAlternatives(value); ++k) {
      if (k > 1) form += ";";
      form += ReplaceLast(stem, s.from, GetAlternative(value, k));
    }
    p[i] = form;
  }
  return true;
}

// The endings of group n; a stem ending in i or w takes an ending beginning
// with the same letter without doubling it (astudi + i, ir, it, id: astudi,
// astudir, astudit, astudid; galw + wn, wch, wyd: galwn, galwch, galwyd), a
// spelling change.
void AppendGroup(std::string_view tag, const Text& modelRule, Persons& p) {
  const int n = GetRuleTagNumber(tag, modelRule);
  if (n <= 0) return;
  for (int i = 1; i <= 7; ++i) {
    Text ending = Conj_wel::GetEnding(7 * (n - 1) + i);
    const size_t at = StartsWith(ending, "%") ? 1 : 0;
    const char last = p[i].empty() ? '\0' : p[i].back();
    if ((last == 'i' || last == 'w') && ending.size() > at && ending[at] == last)
      ending = "+" + ending.substr(at + 1);
    p[i] += ending;
  }
}

// Each person with a value: replaced by (replace) or added to (";") with the
// from-text and the value.
void VerbList(std::string_view tag, const Text& verbRule, Persons& p, bool replace) {
  Substitution s;
  if (!s.Read(tag, verbRule)) return;
  for (int i = 1; i <= 7; ++i) {
    const Text t = GetSlashItem(s.to, i);
    if (t.empty()) continue;
    if (replace)
      p[i] = s.from + t;
    else
      p[i] += ";" + s.from + t;
  }
}

// Every person gains the alternative made from itself.
void SelfAlternatives(std::string_view tag, const Text& rule, Persons& p) {
  Substitution s;
  if (!s.Read(tag, rule)) return;
  for (int i = 1; i <= 7; ++i) p[i] += ";" + s.Apply(p[i]);
}

bool EndsInCutVowel(const Text& stem) {
  return !stem.empty() && Text("aeiou").find(stem.back()) != Text::npos;
}

// The stem cut of the verb rule, else of the model rule.
bool ReadCut(const TVerbRecord& rec, Substitution& s) {
  return s.Read("0a", rec.Rule) || s.Read("0a", Conj_wel::GetRule(rec.Model));
}

}  // namespace

void AnalyseVerb(int /*languageId*/, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  rec.VerbClass = 0;
  if (rec.Stem.empty()) {  // nothing to conjugate, whatever the guesser says
    rec.Model = 0;
    rec.FoundInDatabase = 0;
    rec.SetRule("");
    return;
  }
  Text rule;
  bool found = false;
  int model = Conj_wel::LookUpVerb(rec.Stem, rule, found);
  rec.FoundInDatabase = found ? 1 : 0;
  const Text cut = EndsInCutVowel(rec.Stem) ? "/0a{" + Text(1, rec.Stem.back()) + ">}" : Text();
  Substitution s;
  if (model == 0) {
    rule += cut;
    model = 1;
  } else {
    if (s.Read("0x", rule)) rec.SetStem(s.Apply(rec.Stem));
    if (!HasItem("0a", rule) && !HasItem("0a", Conj_wel::GetRule(model)) &&
        EndsInCutVowel(rec.Stem))
      rule += "/0a{" + Text(1, rec.Stem.back()) + ">}";
  }
  rec.Model = static_cast<uint8_t>(model);
  rec.SetRule(rule);
  if (ReadCut(rec, s)) rec.SetStem(s.Apply(rec.Stem));
}

Text Infinitive(TVerbRecord rec) {
  Text form = rec.Stem;
  Substitution s;
  if (ReadCut(rec, s)) form = ReplaceLast(form, s.to, s.from);
  if (s.Read("0b", rec.Rule)) form += ";" + s.to;
  return form + "/";
}

Text Present(TVerbRecord rec) {
  const Text modelRule = Conj_wel::GetRule(rec.Model);
  Persons p = AllPersons(rec.Stem);
  if (HasGroup('1', modelRule)) {
    ApplyToAll("1a", modelRule, p);
    ApplyTo("1b", modelRule, p, {7});
  }
  if (rec.Mood == 0) {
    if (!FromStem("1s", modelRule, rec.Stem, p)) {
      ApplyTo("1f", modelRule, p, {1, 2, 4, 5, 6, 7});
      AppendGroup("1p", modelRule, p);
      for (const char* tag : {"1c", "1d", "1e"}) ApplyTo(tag, modelRule, p, {3});
    }
    VerbList("1m", rec.Rule, p, true);
    VerbList("1M", rec.Rule, p, false);
  } else {
    ApplyToAll("1g", modelRule, p);
    AppendGroup("1q", modelRule, p);
    VerbList("1n", rec.Rule, p, true);
    VerbList("1N", rec.Rule, p, false);
    SelfAlternatives("1C", rec.Rule, p);
  }
  return Join(p);
}

// The future of a verb whose present is not also its future (bod: byddaf,
// byddi, bydd ...): the verb's list "5n". Every other verb's present serves
// as its future, and this tense stays empty.
Text Future(TVerbRecord rec) {
  Substitution s;
  if (!s.Read("5n", rec.Rule)) return {};
  Persons p{};
  VerbList("5n", rec.Rule, p, true);
  return Join(p);
}

Text Preterite(TVerbRecord rec) {
  const Text modelRule = Conj_wel::GetRule(rec.Model);
  Persons p = AllPersons(rec.Stem);
  ApplyToAll("2a", modelRule, p);
  if (HasGroup('2', modelRule)) {
    ApplyTo("2e", modelRule, p, {1, 2, 3, 7});
    ApplyTo("2E", modelRule, p, {4, 5, 6});
  }
  if (!FromStem("2s", modelRule, rec.Stem, p)) AppendGroup("2p", modelRule, p);
  StemAlternatives("2m", modelRule, rec.Stem, p);
  ChangePersons("2n", modelRule, p);
  Substitution s;
  if (s.Read("2o", modelRule)) p[7] = ReplaceLast(rec.Stem, s.from, s.to);
  VerbList("2m", rec.Rule, p, false);
  ChangePersons("2n", rec.Rule, p);
  VerbList("2M", rec.Rule, p, false);
  return Join(p);
}

Text Past(TVerbRecord rec) {
  const Text modelRule = Conj_wel::GetRule(rec.Model);
  Persons p = AllPersons(rec.Stem);
  ApplyToAll("2e", modelRule, p);
  if (HasGroup('3', modelRule)) {
    ApplyToAll("3a", modelRule, p);
    ApplyTo("3b", modelRule, p, {2, 7});
  }
  if (rec.Mood == 1) {
    ApplyToAll("3f", modelRule, p);
    if (!FromStem("3t", modelRule, rec.Stem, p)) AppendGroup("3q", modelRule, p);
    ChangePersons("3n", modelRule, p);
    ChangePersons("3n", rec.Rule, p);
    SelfAlternatives("3C", rec.Rule, p);
  } else {
    if (!FromStem("3s", modelRule, rec.Stem, p)) AppendGroup("3p", modelRule, p);
    StemAlternatives("3m", modelRule, rec.Stem, p);
    VerbList("3m", rec.Rule, p, true);
    VerbList("3M", rec.Rule, p, false);
    if (rec.Model == 70) {
      constexpr std::string_view kWasForms =
          "*oeddwn/*oeddit;*oeddet/(yd)oedd*/oeddem*/oeddech*/oeddyn*t;oeddent*/oeddid*/";
      for (int i = 1; i <= 7; ++i) p[i] += ";" + GetSlashItem(kWasForms, i);
    }
  }
  return Join(p);
}

Text Pluperfect(TVerbRecord rec) {
  const Text modelRule = Conj_wel::GetRule(rec.Model);
  Persons p = AllPersons(rec.Stem);
  ApplyToAll("2E", modelRule, p);
  if (HasGroup('4', modelRule)) {
    ApplyToAll("4a", modelRule, p);
    ApplyTo("4b", modelRule, p, {7});
  }
  if (!FromStem("4s", modelRule, rec.Stem, p)) AppendGroup("4p", modelRule, p);
  StemAlternatives("4m", modelRule, rec.Stem, p);
  ChangePersons("4n", modelRule, p);
  VerbList("4m", rec.Rule, p, false);
  ChangePersons("4n", rec.Rule, p);
  return Join(p);
}

Text Participle(TVerbRecord rec) {
  const Text modelRule = Conj_wel::GetRule(rec.Model);
  Text form = rec.Stem;
  Substitution s;
  if (s.Read("2E", modelRule)) form = s.Apply(form);
  if (HasGroup('7', modelRule)) {
    if (s.Read("7a", modelRule)) form = s.Apply(form);
    if (s.Read("7p", modelRule)) form = s.Apply(form);
  }
  if (s.Read("7a", rec.Rule)) form = s.to;
  if (s.Read("7b", rec.Rule)) form += ";" + s.to;
  return form + "/";
}

Text Imperative(TVerbRecord rec) {
  const Text modelRule = Conj_wel::GetRule(rec.Model);
  TVerbRecord present = rec;
  present.Mood = 0;
  const Text singular = GetAlternative(GetSlashItem(Present(present), 3), 1);
  Persons p = AllPersons(rec.Stem);
  if (!FromStem("6s", modelRule, rec.Stem, p)) {
    AppendGroup("6p", modelRule, p);
    p[2] = singular;
    ApplyTo("6a", modelRule, p, {2, 3, 4, 5, 6, 7});
  }
  StemAlternatives("6b", modelRule, rec.Stem, p, 6);
  StemAlternatives("6b", rec.Rule, rec.Stem, p, 6);
  VerbList("6m", rec.Rule, p, true);
  VerbList("6M", rec.Rule, p, false);
  p[1].clear();
  return Join(p);
}

}  // namespace tamlor::Taiv_wel
