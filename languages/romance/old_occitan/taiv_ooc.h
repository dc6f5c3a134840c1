// The Old Occitan verb: analysis of an infinitive into a verb record and the
// routines that build every tense, the imperative and the nominal forms from
// that record. Each routine returns a forms string. The language has no
// compound tenses.
#pragma once

#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_ooc {

// Fills Stem, Model, VerbClass, Reflexive, Rule and FoundInDatabase.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// Present indicative (Mood 0) or subjunctive (Mood 1).
Text Present(TVerbRecord rec);
// The imperfect.
Text Past(TVerbRecord rec);
// The preterite (Mood 0) and the tenses built on its first person plural
// (Mood 1): the past subjunctive (TenseVariant 0) and the second
// conditional (TenseVariant 1).
Text PreteriteStemTenses(TVerbRecord rec);
// Future (TenseVariant 1) or conditional (TenseVariant 0).
Text FutureAndConditional(TVerbRecord rec);
Text Imperative(TVerbRecord rec);
Text Infinitive(TVerbRecord rec);
Text Gerund(TVerbRecord rec);
// The past participle.
Text Participle(TVerbRecord rec);

// The descriptor of language 55 (descriptor.cpp).
const LanguageDescriptor& Descriptor();
// Registers the descriptor, and with it the module, for language 55.
void Register();

}  // namespace tamlor::Taiv_ooc
