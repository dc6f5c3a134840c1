// The Occitan verb: analysis of an infinitive into a verb record and the
// routines that build every Occitan tense, the imperative and the nominal
// forms from that record. Each routine returns a forms string.
#pragma once

#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_occ {

// Fills Stem, Model, VerbClass, Reflexive, Auxiliary, Rule and
// FoundInDatabase; for the models whose rule holds "0p" also
// Conj_occ::OccitanAccentVowel.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// True for a verb pronominal with the particle en (own rule "0n":
// s'enanar, me'n vau); its record's stem no longer holds the particle.
bool HasEnParticle(const TVerbRecord& rec);

// Present indicative (Mood 0) or subjunctive (Mood 1).
Text Present(TVerbRecord rec);
// Imperfect indicative.
Text Past(TVerbRecord rec);
// Preterite (Mood 0) and imperfect subjunctive (Mood 1, TenseVariant 0).
Text PreteriteStemTenses(TVerbRecord rec);
// Future (TenseVariant not 0) and conditional (TenseVariant 0).
Text FutureAndConditional(TVerbRecord rec);
Text Imperative(TVerbRecord rec);
Text Infinitive(TVerbRecord rec);
Text Gerund(TVerbRecord rec);
// The past participle.
Text Participle(TVerbRecord rec);

// The descriptor of language 8 (descriptor.cpp).
const LanguageDescriptor& Descriptor();
// Registers the descriptor, and with it the module, for language 8.
void Register();

}  // namespace tamlor::Taiv_occ
