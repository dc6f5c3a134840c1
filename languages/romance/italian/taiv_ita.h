// The Italian verb: analysis of an infinitive into a verb record and the
// routines that build every Italian tense, the imperative and the nominal
// forms from that record. Each routine returns a forms string.
#pragma once

#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_ita {

// Fills Stem, Model, VerbClass, SubClass, Reflexive, Auxiliary, Rule and
// FoundInDatabase.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// Present indicative (Mood 0) or subjunctive (Mood 1).
Text Present(TVerbRecord rec);
// Imperfect indicative.
Text Past(TVerbRecord rec);
// Passato remoto (Mood 0) and imperfect subjunctive (Mood 1).
Text PreteriteStemTenses(TVerbRecord rec);
// Future (TenseVariant not 0) and conditional (TenseVariant 0).
Text FutureAndConditional(TVerbRecord rec);
Text Imperative(TVerbRecord rec);
Text Infinitive(TVerbRecord rec);
Text Gerund(TVerbRecord rec);
// The present participle.
Text SecondParticiple(TVerbRecord rec);
// The past participle.
Text Participle(TVerbRecord rec);

// The descriptor of language 4 (descriptor.cpp).
const LanguageDescriptor& Descriptor();
// Registers the descriptor, and with it the module, for language 4.
void Register();

}  // namespace tamlor::Taiv_ita
