/*
 * Turns an Irish dictionary word into forms strings, steered by tagged items in two rule strings,
 * the model's and the verb's own. AnalyseVerb comes first and prepares the record; the tense
 * routines take that record by value, so none disturbs it for the next. Present shows the usual
 * path: the stem is copied to seven persons, changed by model items, given an ending group,
 * altered by the person lists, given pronouns and joined with slashes. The order matters, because
 * a later step searches and extends the text the earlier ones left.
 */
#include "languages/celtic/irish/taiv_ire.h"

#include <array>
#include <initializer_list>

#include "kernel/endings.h"
#include "kernel/rule_tables.h"
#include "kernel/tamlor_strings.h"
#include "languages/celtic/seven_persons.h"
#include "languages/common/code_page.h"
#include "languages/common/listed_verb.h"
#include "languages/common/rule_items.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Conj_ire {

// The pronouns are laid out like ending group 3, slots 15 to 21: person 2 reads slot 16.
Text GetPronoun(int person) { return GetEnding(14 + person); }

int LookUpVerb(std::string_view word, Text& rule, bool& found) {
  const int model = common::LookUpListedVerb(kLanguage, word, "", rule, found);
  // Zero stands for "no model", on which AnalyseVerb stops; rule and found stay as the lookup left
  // them.
  return model < 0 || model > 255 ? 0 : model;
}

}  // namespace tamlor::Conj_ire

namespace tamlor::Taiv_ire {

namespace {

using common::HasItem;
using common::Substitution;

using celtic::AllPersons;
using celtic::ApplyTo;
using celtic::ApplyToAll;
using celtic::ChangePersons;
using celtic::HasGroup;
using celtic::Persons;

Text Join(const Persons& p) { return celtic::JoinSeven(p); }

// The prefixed or lenited form, marked as a spelling change.
void Prefix(Persons& p, int last) {
  // The "+" goes at the end of the stem, so this has to run before the ending group is appended.
  for (int n = 1; n <= last; ++n) p[n] = PastPrefix(p[n]) + "+";
}

// The ending group a number item names appended to every person.
void AppendGroup(std::string_view tag, const Text& modelRule, Persons& p) {
  celtic::AppendGroup(tag, modelRule, p, &Conj_ire::GetEnding);
}

// A verb's "m" (and the present's "q") list: each person with a value gains
// the from-text and the value as an alternative.
void VerbAlternatives(std::string_view tag, const Text& verbRule, Persons& p) {
  Substitution s;
  if (!s.Read(tag, verbRule)) return;
  // Unlike the model's list, the from-text is not searched for in the stem but written out in
  // front of each value.
  for (int i = 1; i <= 7; ++i) {
    const Text t = GetSlashItem(s.to, i);
    if (!t.empty()) p[i] += ";" + s.from + t;
  }
}

// The model's "m" and "n", then the verb's "m" and "n" of a tense group.
void Lists(char group, const Text& modelRule, const TVerbRecord& rec, Persons& p) {
  // The two-letter tags have no terminating zero, hence the explicit length 2 below. Within each
  // rule "m" runs before "n", so a replacement hits the last match in the person's whole text,
  // which may lie in an alternative just added.
  const char m[] = {group, 'm'};
  const char n[] = {group, 'n'};
  celtic::StemAlternatives(std::string_view(m, 2), modelRule, rec.Stem, p);
  ChangePersons(std::string_view(n, 2), modelRule, p);
  VerbAlternatives(std::string_view(m, 2), rec.Rule, p);
  ChangePersons(std::string_view(n, 2), rec.Rule, p);
}

void AddPronouns(Persons& p, std::initializer_list<int> persons) {
  // The pronoun follows the whole text, after the last alternative if there are several, so lists
  // that should come before it must already have run.
  for (const int n : persons) p[n] += " " + Conj_ire::GetPronoun(n);
}

bool OneOf(char c, std::string_view letters) { return letters.find(c) != std::string_view::npos; }

}  // namespace

bool IsSlender(std::string_view word) {
  if (word.empty()) return false;
  if (word.find_first_of("ií"_cp) == std::string_view::npos) return false;
  // Needed because the last vowel of "aigh" is an i, which would otherwise count as slender.
  if (EndsWith(word, "aigh")) return false;
  constexpr std::string_view kVowels =
      "@aáàâåäoóòôöuúùûüyÿ"
      "eéèêëiíìîï"_cp;
  const auto last = word.find_last_of(kVowels);
  if (last == std::string_view::npos) return false;
  return word[last] == 'i' || word[last] == U'í'_cp;
}

Text PastPrefix(std::string_view word) {
  if (word.empty()) return Text();
  const char first = word[0];
  // Accented vowels are single code page bytes, so testing one char is enough.
  if (OneOf(first, "aeiouáéíóú"_cp)) return "d'" + Text(word);
  // s lenites only before a vowel, l, n or r: sc, sp, st, sm stay (scríobh).
  if (first == 's' && word.size() > 1 && !OneOf(word[1], "aeiouáéíóúlnr"_cp)) return Text(word);
  // The s clusters that stay plain have already returned above, so s can stand in this list: mol
  // gives mhol, scríobh never gets here.
  if (OneOf(first, "bcdgmpst")) return Text(1, first) + "h" + Text(word.substr(1));
  if (first == 'f') return "d'fh" + Text(word.substr(1));
  return Text(word);
}

void AnalyseVerb(int /*languageId*/, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  rec.VerbClass = 0;
  const int model = common::AnalyseListedVerb(rec, &Conj_ire::LookUpVerb, rec.Stem);
  if (model == 0) return;
  Substitution s;
  // The model's stem change comes first and the verb's own works on its result, so both can apply
  // to one word.
  if (s.Read("0x", Conj_ire::GetRule(model))) rec.SetStem(s.Apply(rec.Stem));
  if (s.Read("0x", rec.Rule)) rec.SetStem(s.Apply(rec.Stem));
}

Text Present(TVerbRecord rec) {
  const Text modelRule = Conj_ire::GetRule(rec.Model);
  Persons p = AllPersons(rec.Stem);
  if (HasGroup('1', modelRule)) {
    ApplyToAll("1a", modelRule, p);
    ApplyTo("1b", modelRule, p, {7});
  }
  AppendGroup("1p", modelRule, p);
  // Built from the record's stem, so these alternatives carry neither the "1a" change nor the
  // ending.
  celtic::StemAlternatives("1m", modelRule, rec.Stem, p);
  VerbAlternatives("1m", rec.Rule, p);
  ChangePersons("1n", modelRule, p);
  ChangePersons("1n", rec.Rule, p);
  AddPronouns(p, {2, 3, 5, 6});
  // Added after the pronouns, so these alternatives appear exactly as the rule spells them.
  VerbAlternatives("1q", rec.Rule, p);
  return Join(p);
}

Text Preterite(TVerbRecord rec) {
  const Text modelRule = Conj_ire::GetRule(rec.Model);
  Persons p = AllPersons(rec.Stem);
  if (HasGroup('2', modelRule)) {
    ApplyToAll("2a", modelRule, p);
    ApplyTo("2b", modelRule, p, {4, 7});
    // Persons 4 and 7 have their own stem change in "2b"; these five are the ones that take a
    // pronoun below.
    ApplyTo("2c", modelRule, p, {1, 2, 3, 5, 6});
    // The autonomous form keeps the plain stem.
    if (HasItem("2l", modelRule)) Prefix(p, 6);
  }
  AppendGroup("2p", modelRule, p);
  celtic::StemAlternatives("2m", modelRule, rec.Stem, p);
  ChangePersons("2n", modelRule, p);
  Substitution s;
  // Discards all that was built for the autonomous form and starts again from the plain stem; the
  // verb's own lists follow and can still change it.
  if (s.Read("2o", modelRule)) p[7] = ReplaceLast(rec.Stem, s.from, s.to);
  VerbAlternatives("2m", rec.Rule, p);
  ChangePersons("2n", rec.Rule, p);
  AddPronouns(p, {1, 2, 3, 5, 6});
  return Join(p);
}

Text Past(TVerbRecord rec) {
  const Text modelRule = Conj_ire::GetRule(rec.Model);
  Persons p = AllPersons(rec.Stem);
  if (HasGroup('3', modelRule)) {
    ApplyToAll("3a", modelRule, p);
    // Here the autonomous form is prefixed too, and "3b" then works on text that already ends in
    // "+".
    if (HasItem("3l", modelRule)) Prefix(p, 7);
    ApplyTo("3b", modelRule, p, {2, 7});
  }
  AppendGroup("3p", modelRule, p);
  Lists('3', modelRule, rec, p);
  AddPronouns(p, {3, 5});
  return Join(p);
}

Text FutureAndConditional(TVerbRecord rec) {
  const Text modelRule = Conj_ire::GetRule(rec.Model);
  Persons p = AllPersons(rec.Stem);
  // Group 4 items serve the future, group 5 the conditional, which is also taken for any variant
  // other than 1.
  if (rec.TenseVariant == 1) {
    if (HasGroup('4', modelRule)) {
      ApplyToAll("4a", modelRule, p);
      ApplyTo("4b", modelRule, p, {7});
    }
    AppendGroup("4p", modelRule, p);
    Lists('4', modelRule, rec, p);
    AddPronouns(p, {1, 2, 3, 5, 6});
    return Join(p);
  }
  if (HasGroup('5', modelRule)) {
    ApplyToAll("5a", modelRule, p);
    ApplyTo("5b", modelRule, p, {7, 2});
    if (HasItem("5l", modelRule)) Prefix(p, 7);
  }
  AppendGroup("5p", modelRule, p);
  // Runs after the endings are on, so it can reach into the ending as well as the stem.
  ApplyTo("5c", modelRule, p, {3, 5});
  Lists('5', modelRule, rec, p);
  AddPronouns(p, {3, 5});
  return Join(p);
}

Text Imperative(TVerbRecord rec) {
  const Text modelRule = Conj_ire::GetRule(rec.Model);
  // Persons start empty and only the second singular and plural default to the stem; the loops
  // stop at 6, so the autonomous slot stays empty.
  Persons p;
  p[2] = rec.Stem;
  p[5] = rec.Stem;
  Substitution s;
  if (s.Read("6a", modelRule)) {
    for (int i = 1; i <= 6; ++i) {
      const Text t = GetSlashItem(s.to, i);
      if (!t.empty()) p[i] = ReplaceLast(rec.Stem, s.from, t);
    }
  }
  const auto addAlternatives = [&](std::string_view rule) {
    if (!s.Read("6b", Text(rule))) return;
    for (int i = 1; i <= 6; ++i) {
      const Text t = GetSlashItem(s.to, i);
      if (!t.empty()) p[i] += ";" + ReplaceLast(rec.Stem, s.from, t);
    }
  };
  addAlternatives(modelRule);
  addAlternatives(rec.Rule);
  return Join(p);
}

Text Infinitive(TVerbRecord rec) {
  Substitution s;
  // The verb's "0a" is a complete form, not a change to the stem; item 2 of the imperative brings
  // along any alternatives it holds.
  Text form = s.Read("0a", rec.Rule) ? s.to : GetSlashItem(Imperative(rec), 2);
  if (s.Read("0b", rec.Rule)) form += ";" + s.to;
  return form + "/";
}

Text VerbalNoun(TVerbRecord rec) {
  const Text modelRule = Conj_ire::GetRule(rec.Model);
  Text form = rec.Stem;
  Substitution s;
  if (HasGroup('7', modelRule)) {
    if (s.Read("7a", modelRule)) form = s.Apply(form);
    if (s.Read("7p", modelRule)) form = s.Apply(form);
  }
  // The model's "7a" changes the stem, whereas the verb's replaces the whole form.
  if (s.Read("7a", rec.Rule)) form = s.to;
  if (s.Read("7b", rec.Rule)) form += ";" + s.to;
  return form + "/";
}

Text VerbalAdjective(TVerbRecord rec) {
  const Text modelRule = Conj_ire::GetRule(rec.Model);
  Text g = rec.Stem;
  Substitution s;
  if (HasGroup('8', modelRule)) {
    if (s.Read("8a", modelRule)) g = s.Apply(g);
    if (s.Read("8p", modelRule)) g = s.Apply(g);
  }
  // The regular suffix is worked out only when the model names none in "8p".
  if (!HasItem("8p", modelRule)) {
    const bool takesT = EndsWith(g, "l") || EndsWith(g, "n") || EndsWith(g, "s") ||
                        EndsWith(g, "ch") || EndsWith(g, "d");
    // Tested before slenderness, since IsSlender calls "aigh" broad: ceannaigh becomes ceannaithe.
    if (EndsWith(g, "igh"))
      g = ReplaceLast(g, "gh", "the");
    else if (IsSlender(g)) {
      // Slender stems: bris gives briste, caith trades its th for te and gives caite, lig gives
      // ligthe.
      if (takesT)
        g += "te";
      else if (EndsWith(g, "th"))
        g = ReplaceLast(g, "th", "te");
      else
        g += "the";
    } else {
      // Broad stems: mol gives molta, while one ending in b takes tha.
      g += takesT ? "ta" : "tha";
    }
  }
  if (s.Read("8a", rec.Rule)) g = s.to;
  if (s.Read("8b", rec.Rule)) g += ";" + s.to;
  return g + "/";
}

}  // namespace tamlor::Taiv_ire
