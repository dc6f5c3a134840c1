// The Icelandic verb (language 28): analysis of an infinitive into a verb
// record and the routines that build each tense from it. Each routine returns
// a forms string; a middle-voice verb (infinitive in "st") carries the middle
// voice on every finite form and on the participle.
#pragma once

#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_ice {

// Fills Stem, Model, VerbClass, Reflexive (the middle voice), Rule and
// FoundInDatabase.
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
// The past participle (the supine).
Text Participle(TVerbRecord rec);
Text Imperative(TVerbRecord rec);

}  // namespace tamlor::Taiv_ice
