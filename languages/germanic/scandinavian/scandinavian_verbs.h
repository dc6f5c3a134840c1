// What the Norwegian (bokmål and Nynorsk) and Danish modules share: the
// analysis of an infinitive into a verb record and the tense routines, one
// implementation read by each standard's own settings. The modules
// (taiv_nor, taiv_nyn, taiv_dan) are thin entry points over it that fix
// their standard.
//
// The rule items the routines read ({a>b}: the last a becomes b; an empty a
// appends b; a to-list "t1/../t6/" gives one value per person):
//   0x (verb) stem correction; 0a (model) stem made from the infinitive, which
//   the infinitive undoes; 0a (verb) the infinitive (bokmål, Nynorsk: becomes
//   T; Danish: changed); 0b (verb) a second infinitive;
//   E, A, 2 (model, then verb) the perfect auxiliary;
//   1a present stem; 1s present persons; 1p the present's ending row + 1;
//   1f present alternatives; 1q (verb) every present person changed;
//   3a past stem; 3s past persons; 3p the past's ending row + 1; 3q (verb)
//   every past person from the stem; 3f, 3g past alternatives;
//   4x participle stem; 4r the stem of an s-verb's participle; 4a, 4c the
//   participle; 4b a second participle; 5b (Danish) the imperative.
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::scandinavian {

enum class Standard { Bokmal, Nynorsk, Danish };

struct StandardInfo {
  int languageId;
  std::string_view reflexive;  // the particle after a reflexive infinitive
  std::string_view sVerb;      // the ending of a passive or deponent infinitive
};

const StandardInfo& Info(Standard standard);

// The rule string of a model of the standard's table.
Text GetRule(Standard standard, int model);

// Fills Stem, Model, Rule, FoundInDatabase, VerbClass (0: not conjugated),
// SubClass (1: s-verb), Reflexive and Auxiliary.
void AnalyseVerb(Standard standard, const Text& word, TVerbRecord& rec);

Text Infinitive(Standard standard, TVerbRecord rec);
Text Present(Standard standard, TVerbRecord rec);
Text Past(Standard standard, TVerbRecord rec);
// Future (TenseVariant 1) or conditional (TenseVariant 0).
Text FutureAndConditional(Standard standard, TVerbRecord rec);
Text Participle(Standard standard, TVerbRecord rec);
Text Imperative(Standard standard, TVerbRecord rec);

// The present of an s-verb from the active form: its last "r" becomes the
// ending (bokmål and Danish "s", Nynorsk "st"); a Nynorsk form without "r"
// gains the ending.
Text SVerbPresent(Standard standard, std::string_view form);

// The past of an s-verb from the active form: a final "et" becomes "edes", a
// final consonant gains "es" (fandtes), anything else the ending (bokmål and
// Danish "s", Nynorsk "st").
Text SVerbPast(Standard standard, std::string_view form);

}  // namespace tamlor::scandinavian
