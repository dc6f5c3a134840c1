// The Vulgar Latin verb: analysis of an infinitive into a verb record and the
// routines that build every tense, the imperative and the nominal forms from
// that record. Each routine returns a forms string. The language has no
// compound tenses.
#pragma once

#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_vla {

// Fills Stem, Model, VerbClass, Reflexive, SubClass, Rule and
// FoundInDatabase; a verb the list lacks takes its class as its model.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// Present indicative (Mood 0) or subjunctive (Mood 1).
Text Present(TVerbRecord rec);
// Imperfect indicative (Mood 0) or subjunctive (Mood 1).
Text Past(TVerbRecord rec);
// The perfect.
Text Preterite(TVerbRecord rec);
Text FuturePerfect(TVerbRecord rec);
// Pluperfect indicative (Mood 0) or subjunctive (Mood 1).
Text Pluperfect(TVerbRecord rec);
Text Imperative(TVerbRecord rec);
Text Infinitive(TVerbRecord rec);
Text Gerund(TVerbRecord rec);
// The past participle.
Text Participle(TVerbRecord rec);

// The descriptor of language 44 (descriptor.cpp).
const LanguageDescriptor& Descriptor();
// Registers the descriptor, and with it the module, for language 44.
void Register();

}  // namespace tamlor::Taiv_vla
