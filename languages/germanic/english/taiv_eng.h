// The English verb: analysis of an infinitive into a verb record and the
// routines that build every English tense from it. Each routine returns a
// forms string of six persons or of one form.
#pragma once

#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_eng {

// Fills Stem, Model, VerbClass, Reflexive, Rule and FoundInDatabase. An
// infinitive that does not end in a lower-case letter a-z gets no model.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// "to " and the infinitive.
Text Infinitive(TVerbRecord rec);
// Present indicative (Mood 0) or subjunctive (Mood 1).
Text Present(TVerbRecord rec);
// Past indicative (Mood 0) or subjunctive (Mood 1).
Text Past(TVerbRecord rec);
// "will" (TenseVariant 1) or "would" (TenseVariant 0) and the infinitive.
Text FutureAndConditional(TVerbRecord rec);
// The form in -ing.
Text Gerund(TVerbRecord rec);
// The past participle.
Text Participle(TVerbRecord rec);
Text Imperative(TVerbRecord rec);
// The continuous tenses, codes 41 (present) to 48 (conditional perfect).
Text ContinuousTense(TVerbRecord rec, int code);

// The descriptor of language 20 (descriptor.cpp).
const LanguageDescriptor& Descriptor();
// Registers the descriptor, and with it the module, for language 20.
void Register();

}  // namespace tamlor::Taiv_eng
