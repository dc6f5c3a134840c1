// The Old English verb (language 23): analysis of an infinitive into a verb
// record and the routines that build each tense from it. Each routine returns
// a forms string of six persons or one form.
#pragma once

#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_oen {

// Fills Stem, Model, VerbClass, Reflexive, Rule and FoundInDatabase.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

Text Infinitive(TVerbRecord rec);
// Present indicative (Mood 0) or subjunctive (Mood 1).
Text Present(TVerbRecord rec);
// Past indicative (Mood 0) or subjunctive (Mood 1).
Text Past(TVerbRecord rec);
// The past participle.
Text Participle(TVerbRecord rec);
// The present participle.
Text SecondParticiple(TVerbRecord rec);
// Persons 2 and 5 only.
Text Imperative(TVerbRecord rec);

}  // namespace tamlor::Taiv_oen
