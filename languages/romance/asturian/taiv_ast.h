// The Asturian verb: analysis of an infinitive into a verb record and the
// routines that build every Asturian tense, the imperative and the nominal
// forms from that record. Each routine returns a forms string.
#pragma once

#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_ast {

// Fills Stem, Model, VerbClass, Reflexive, Auxiliary, Rule and
// FoundInDatabase. An unlisted infinitive in -ar, -er, -ir takes the regular
// model of its class.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// Present indicative (Mood 0) or subjunctive (Mood 1).
Text Present(TVerbRecord rec);
// Imperfect (Mood 0) or past subjunctive (Mood 1).
Text Past(TVerbRecord rec);
Text Preterite(TVerbRecord rec);
// Future (TenseVariant 1) and conditional (TenseVariant 0).
Text FutureAndConditional(TVerbRecord rec);
// The simple pluperfect (cantara).
Text Pluperfect(TVerbRecord rec);
Text Imperative(TVerbRecord rec);
Text Infinitive(TVerbRecord rec);
Text Gerund(TVerbRecord rec);
// The past participle.
Text Participle(TVerbRecord rec);

// The descriptor of language 16 (descriptor.cpp).
const LanguageDescriptor& Descriptor();
// Registers the descriptor, and with it the module, for language 16.
void Register();

}  // namespace tamlor::Taiv_ast
