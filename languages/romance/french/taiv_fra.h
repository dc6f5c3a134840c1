// The French verb: analysis of an infinitive (with "se " or "s'" for a
// reflexive verb) into a verb record and the routines that build every French
// tense, the imperative and the nominal forms from that record. Each routine
// returns a forms string.
#pragma once

#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_fra {

// Fills Stem (the infinitive without its reflexive pronoun), Model,
// VerbClass, Reflexive, Auxiliary, Rule and FoundInDatabase.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// Present indicative (Mood 0) or subjunctive (Mood 1).
Text Present(TVerbRecord rec);
// Imperfect indicative.
Text Past(TVerbRecord rec);
// Passé simple (Mood 0) and imperfect subjunctive (Mood 1, TenseVariant 0).
Text PreteriteStemTenses(TVerbRecord rec);
// Future (TenseVariant not 0) and conditional (TenseVariant 0).
Text FutureAndConditional(TVerbRecord rec);
Text Imperative(TVerbRecord rec);
// True for a pronominal verb with the particle en (s'en aller): the
// analysis keeps the particle out of the stem and marks the record's rule.
bool HasEnParticle(const TVerbRecord& rec);
Text Infinitive(TVerbRecord rec);
// The present participle.
Text SecondParticiple(TVerbRecord rec);
// The past participle.
Text Participle(TVerbRecord rec);

// The descriptor of language 3 (descriptor.cpp).
const LanguageDescriptor& Descriptor();
// Registers the descriptor, and with it the module, for language 3.
void Register();

}  // namespace tamlor::Taiv_fra
