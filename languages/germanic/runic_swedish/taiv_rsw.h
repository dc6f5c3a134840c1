// The Runic Swedish verb (language 87): analysis of a listed infinitive into
// a verb record and the routines that build each tense from it. The finite
// tenses have six persons; with Compound 1 every item starts with "\\", the
// mark of the runic rendering.
#pragma once

#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_rsw {

// Fills Stem, Model, Rule, FoundInDatabase and Reflexive (VerbClass 0 for a
// verb the list lacks).
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

Text Infinitive(TVerbRecord rec);
// Present indicative (Mood 0) or subjunctive (Mood 1).
Text Present(TVerbRecord rec);
// Past indicative (Mood 0) or subjunctive (Mood 1).
Text Past(TVerbRecord rec);
// The past participle.
Text Participle(TVerbRecord rec);
// Person 1 empty.
Text Imperative(TVerbRecord rec);

}  // namespace tamlor::Taiv_rsw
