/*
 * Builds the Wolof forms around a stem that stays the same for all persons of a tense. AnalyseVerb
 * fills the record first; each tense routine then takes a copy, combines the stem with particles
 * from the ending list, and joins the persons into one text. Rule fields, looked up by short keys,
 * can replace the stem or an ending.
 */
#include "languages/other/wolof/taiv_wol.h"

#include "kernel/endings.h"
#include "kernel/module_toolkit.h"
#include "languages/common/rule_items.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Taiv_wol {

namespace {

using common::AllPersons;
using common::JoinPersons;
using common::Persons;
using common::Substitution;

constexpr int kLanguage = 69;

// The focus particle of a person (dama...) and the plain one (naa...).
Text Focus(int person) { return GetEnding(kLanguage, 6 + person); }
// Slots 13 to 18, right after the six focus slots: person 1 is "naa", person 3 "na".
Text Plain(int person) { return GetEnding(kLanguage, 12 + person); }

// The stem with the model's "1a", else the stem.
Text Base(const TVerbRecord& rec) {
  Substitution s;
  if (s.Read("1a", C_wol::GetRule(rec.Model))) return s.Apply(rec.Stem);
  return rec.Stem;
}

bool IsVowel(char c) { return c != '\0' && Text("aeiouy").find(c) != Text::npos; }

}  // namespace

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  rec.Stem = Short30(word);
  rec.Reflexive = 0;
  common::ReadListedVerb(languageId, word, rec);
  Substitution s;
  // Must follow the lookup, which supplies the rule; later forms start from the replaced stem.
  if (s.Read("0x", rec.Rule)) rec.Stem = Short30(s.Apply(rec.Stem));
}

Text Infinitive(TVerbRecord rec) {
  Text w = rec.Stem;
  Substitution s;
  // The verb's own rule is tried only if the model's rule has no "0a".
  if (s.Read("0a", C_wol::GetRule(rec.Model)) || s.Read("0a", rec.Rule)) w = s.Apply(w);
  if (s.Read("0b", rec.Rule)) w += ";" + s.to;
  return w + "/";
}

Text Present(TVerbRecord rec) {
  const Text base = Base(rec);
  Persons p;
  // "dangeen" of person 5 takes no y: with the stem "dem", "damay dem" but "dangeen dem".
  for (int i = 1; i <= 6; ++i) p[i] = Focus(i) + (i == 5 ? " " : "y ") + base;
  return JoinPersons(p);
}

Text Past(TVerbRecord rec) {
  const Text base = Base(rec);
  if (rec.Mood == 1) return JoinPersons(AllPersons(base));
  // With "dem", person 1 is "demoon naa" for Compound 1 and "dama doon dem" otherwise.
  Persons p;
  for (int i = 1; i <= 6; ++i)
    p[i] = rec.Compound == 1 ? base + "oon " + Plain(i) : Focus(i) + " doon " + base;
  return JoinPersons(p);
}

Text Future(TVerbRecord rec) {
  const Text base = Base(rec);
  if (rec.Mood == 1 || rec.Compound == 1) return JoinPersons(AllPersons(base));
  Persons p;
  for (int i = 1; i <= 6; ++i) p[i] = "di" + Plain(i) + " " + base;
  return JoinPersons(p);
}

Text Imperative(TVerbRecord rec) {
  const Text rule = C_wol::GetRule(rec.Model);
  Substitution s;
  Text t = rec.Stem;
  if (s.Read("5a", rule)) t = s.Apply(t);
  t = Short30(t);
  Persons p;
  p[2] = t;
  p[5] = t;
  // A "5b" field replaces the vowel rules below, and for person 2 only; person 5 was copied before
  // it.
  if (s.Read("5b", rule)) {
    p[2] = s.Apply(p[2]);
  } else {
    const std::size_t n = t.size();
    const char c = n > 0 ? t[n - 1] : '\0';
    const char before = n > 1 ? t[n - 2] : '\0';
    // The ending always shows a vowel before the l: a doubled vowel, i or u takes just "l",
    // another single vowel is doubled first, and anything else, an empty stem included, takes "al"
    // ("dem" gives "demal").
    if (IsVowel(c) && c == before)
      p[2] += "l";
    else if (c == 'i' || c == 'u')
      p[2] += "l";
    else if (IsVowel(c))
      p[2] += Text(1, c) + "l";
    else
      p[2] += "al";
  }
  p[5] += "leen";
  return JoinPersons(p);
}

}  // namespace tamlor::Taiv_wol
