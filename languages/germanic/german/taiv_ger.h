// The German verb (language 22): analysis of an infinitive into a verb record
// and the routines that build each tense from it. Each routine returns a
// forms string.
#pragma once

#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_ger {

// The typed infinitive with blanks collapsed and trimmed, lower-cased.
Text NormaliseInput(const Text& word);

// Fills Stem, Model, VerbClass, Reflexive, Auxiliary, Rule and FoundInDatabase.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

Text Infinitive(TVerbRecord rec);
// Present indicative (Mood 0) or subjunctive (Mood 1).
Text Present(TVerbRecord rec);
// Past indicative (Mood 0) or subjunctive (Mood 1).
Text Past(TVerbRecord rec);
// Future (TenseVariant 1) or conditional (TenseVariant 0).
Text FutureAndConditional(TVerbRecord rec);
// The present participle.
Text Gerund(TVerbRecord rec);
// The past participle.
Text Participle(TVerbRecord rec);
Text Imperative(TVerbRecord rec);

}  // namespace tamlor::Taiv_ger
