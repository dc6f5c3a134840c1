// The Galician verb: analysis of an infinitive into a verb record and the
// routines that build every Galician tense, the imperative, the inflected
// infinitive and the nominal forms from that record. Each routine returns a
// forms string.
#pragma once

#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_gal {

// Fills Stem, Model, VerbClass, SubClass, Reflexive, Rule and
// FoundInDatabase.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// Present indicative (Mood 0) or subjunctive (Mood 1).
Text Present(TVerbRecord rec);
// Imperfect indicative.
Text Past(TVerbRecord rec);
// Preterite (Mood 0, TenseVariant 1) and the tenses built on its third
// person plural: pluperfect (Mood 0, TenseVariant 0), subjunctive past
// (Mood 1, TenseVariant 0) and subjunctive future (Mood 1, TenseVariant 1).
Text PreteriteStemTenses(TVerbRecord rec);
// Future (TenseVariant not 0) and conditional (TenseVariant 0).
Text FutureAndConditional(TVerbRecord rec);
Text Imperative(TVerbRecord rec);
Text Infinitive(TVerbRecord rec);
// The personal (inflected) infinitive.
Text InflectedInfinitive(TVerbRecord rec);
Text Gerund(TVerbRecord rec);
Text Participle(TVerbRecord rec);

// The descriptor of language 6 (descriptor.cpp).
const LanguageDescriptor& Descriptor();
// Registers the descriptor, and with it the module, for language 6.
void Register();

}  // namespace tamlor::Taiv_gal
