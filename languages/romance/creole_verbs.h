// What the creole modules share: their verbs do not inflect, so a tense is a
// particle (or nothing) in front of the unchanged verb, copied into the six
// persons. A language brings its data (id, model guess, particles); the
// analysis, the rule-item steps and the person strings are built here once.
#pragma once

#include <initializer_list>
#include <string_view>

#include "kernel/module_toolkit.h"
#include "kernel/rule_tables.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"
#include "languages/common/rule_items.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::creole {

// The model of a verb the list lacks, by its last letter (Windows-1252).
struct LetterGuess {
  std::string_view letters;
  int model;
};

// What a creole's analysis needs to know of its language.
struct Language {
  int id = 0;
  LetterGuess guesses[4]{};  // unused entries have no letters
  int otherLetters = 0;      // the model of any other last letter (0: no forms)
  bool ownStemItem = false;  // the verb's own 0x{a>b} changes the stem
};

// The model's rule in the language's rule table.
inline Text ModelRule(int languageId, const TVerbRecord& rec) {
  return GetModelRule(languageId, static_cast<int16_t>(rec.Model));
}

// The model guessed from the last letter of an infinitive; 0 without a guess.
inline int GuessByLastLetter(const Language& lang, std::string_view word) {
  if (word.empty()) return 0;
  for (const LetterGuess& g : lang.guesses)
    if (!g.letters.empty() && g.letters.find(word.back()) != std::string_view::npos) return g.model;
  return lang.otherLetters;
}

// Stem, Model, Rule and FoundInDatabase of an invariant verb: the stem is the
// whole infinitive; a verb the list lacks gets the guessed model.
inline void AnalyseInvariantVerb(const Language& lang, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  rec.Model = 0;
  Text rule;
  bool found = false;
  int model = common::LookUpListedVerb(lang.id, rec.Stem, "", rule, found);
  rec.SetRule(rule);
  rec.FoundInDatabase = found ? 1 : 0;
  if (model <= 0 || model > 255) model = GuessByLastLetter(lang, rec.Stem);
  rec.Model = static_cast<uint8_t>(model);
  common::Substitution s;
  if (lang.ownStemItem && rec.Model != 0 && s.Read("0x", rec.Rule))
    rec.Stem = Short30(s.Apply(rec.Stem));
  rec.Reflexive = 0;
}

// Text changed by the rule's item `tag` ({a>b}); false when the rule lacks it.
inline bool ChangeBy(std::string_view tag, const Text& rule, const Text& text, Text& changed) {
  common::Substitution s;
  if (!s.Read(tag, rule)) return false;
  changed = s.Apply(text);
  return true;
}

// The stem, or the stem changed by the model rule's item `tag`.
inline Text Base(int languageId, const TVerbRecord& rec, std::string_view tag) {
  Text changed;
  return ChangeBy(tag, ModelRule(languageId, rec), rec.Stem, changed) ? changed : rec.Stem;
}

// Particle kept: the particle in front of the base of the item.
inline Text Kept(int languageId, const TVerbRecord& rec, std::string_view particle,
                 std::string_view tag) {
  return Text(particle) + Base(languageId, rec, tag);
}

// Particle dropped: the particle in front of the stem, or, when the model
// rule holds the item, the changed stem alone.
inline Text Dropped(int languageId, const TVerbRecord& rec, std::string_view particle,
                    std::string_view tag = {}) {
  Text changed;
  if (!tag.empty() && ChangeBy(tag, ModelRule(languageId, rec), rec.Stem, changed)) return changed;
  return Text(particle) + rec.Stem;
}

// One form in the six persons; `without` (1-6) is left empty, 0 for none.
inline Text EveryPerson(const Text& form, int without = 0) {
  common::Persons p;
  for (int person = 1; person <= 6; ++person) p[person] = person == without ? Text() : form;
  return common::JoinPersons(p);
}

// Persons given as {person, form}; the others empty.
struct PersonForm {
  int person;
  Text form;
};
inline Text SomePersons(std::initializer_list<PersonForm> forms) {
  common::Persons p;
  for (const PersonForm& f : forms) p[f.person] = f.form;
  return common::JoinPersons(p);
}

// The infinitive: the stem changed by the model rule's 0a, else by the own
// rule's 0a; the own rule's 0b adds its new text as an alternative.
inline Text InfinitiveOf(const Text& modelRule, const TVerbRecord& rec, const Text& plain) {
  Text x = plain;
  Text changed;
  if (ChangeBy("0a", modelRule, rec.Stem, changed) || ChangeBy("0a", rec.Rule, rec.Stem, changed))
    x = changed;
  common::Substitution s;
  if (s.Read("0b", rec.Rule)) x += ";" + s.to;
  return x + "/";
}
inline Text Infinitive(int languageId, const TVerbRecord& rec) {
  return InfinitiveOf(ModelRule(languageId, rec), rec, rec.Stem);
}

// A one-item form string.
inline Text OneItem(const Text& form) { return form + "/"; }

}  // namespace tamlor::creole
