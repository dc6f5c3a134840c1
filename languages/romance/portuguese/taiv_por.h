// The Portuguese verb: analysis of an infinitive into a verb record and the
// routines that build every Portuguese tense, the imperative and the nominal
// forms from that record. Each routine returns a forms string; a reflexive
// verb carries its pronoun inside the forms (lavo-me, lavar-me-ei).
#pragma once

#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_por {

// Fills Stem, Model, VerbClass, SubClass, Reflexive, Rule and FoundInDatabase.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// Present indicative (Mood 0) or subjunctive (Mood 1).
Text Present(TVerbRecord rec);
// Imperfect indicative.
Text Past(TVerbRecord rec);
// The preterite (Mood 0, TenseVariant 1) and the tenses built on its third
// plural: pluperfect (Mood 0, TenseVariant 0), imperfect subjunctive (Mood 1,
// TenseVariant 0), future subjunctive (Mood 1, TenseVariant 1).
Text PreteriteStemTenses(TVerbRecord rec);
// Future (TenseVariant 1) and conditional (TenseVariant 0).
Text FutureAndConditional(TVerbRecord rec);
Text Imperative(TVerbRecord rec);
Text Infinitive(TVerbRecord rec);
// The personal infinitive (falar, falares, falar, falarmos ...).
Text InflectedInfinitive(TVerbRecord rec);
Text Gerund(TVerbRecord rec);
Text Participle(TVerbRecord rec);

// The descriptor of language 2 (descriptor.cpp).
const LanguageDescriptor& Descriptor();
// Registers the descriptor, and with it the module, for language 2.
void Register();

}  // namespace tamlor::Taiv_por
