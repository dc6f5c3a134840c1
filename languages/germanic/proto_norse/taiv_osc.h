// The Proto-Norse verb (language 83): analysis of a listed infinitive into a
// verb record and the routines that build each tense from it. The finite
// tenses have eight persons (singular, dual, plural); with Compound 1 every
// item starts with "\\", the mark of the runic rendering.
#pragma once

#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_osc {

// Fills Stem, Model, VerbClass (1 -jan, 2 -ôn, 4 -ân, 3 the others, 0 for a
// verb the list lacks), Rule, FoundInDatabase and Reflexive.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

Text Infinitive(TVerbRecord rec);
// Present indicative (Mood 0) or optative (Mood 1).
Text Present(TVerbRecord rec);
// Past indicative (Mood 0) or subjunctive (Mood 1).
Text Past(TVerbRecord rec);
// The present participle.
Text SecondParticiple(TVerbRecord rec);
// The past participle.
Text Participle(TVerbRecord rec);
// Person 1 empty.
Text Imperative(TVerbRecord rec);

}  // namespace tamlor::Taiv_osc
