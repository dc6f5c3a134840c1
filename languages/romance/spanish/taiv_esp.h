// The Spanish verb: analysis of an infinitive into a verb record and the
// routines that build every Spanish tense, the imperative and the nominal
// forms from that record. Each routine returns a forms string.
#pragma once

#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_esp {

// Fills Stem, Model, VerbClass, SubClass, Reflexive, Rule and FoundInDatabase.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// Present indicative (Mood 0) or subjunctive (Mood 1).
Text Present(const TVerbRecord& rec);
// Imperfect indicative.
Text Past(const TVerbRecord& rec);
// Preterite (Mood 0), imperfect subjunctive (Mood 1, TenseVariant 0) and
// future subjunctive (Mood 1, TenseVariant 1).
Text PreteriteStemTenses(const TVerbRecord& rec);
// Future (TenseVariant 1) and conditional (TenseVariant 0).
Text FutureAndConditional(const TVerbRecord& rec);
// Imperative (Mood 0); the forms used after "no " (Mood 1).
Text Imperative(const TVerbRecord& rec);
// The present subjunctive laid out as the negative imperative.
Text SubjunctiveImperative(TVerbRecord rec);
Text Infinitive(const TVerbRecord& rec);
Text Gerund(const TVerbRecord& rec);
Text Participle(const TVerbRecord& rec);

// The descriptor of language 1 (descriptor.cpp): its dispatch row names the
// routines above, with its auxiliary, tense codes and pronoun column.
const LanguageDescriptor& Descriptor();
// Registers the descriptor, and with it the module, for language 1.
void Register();

}  // namespace tamlor::Taiv_esp
