// The Gothic verb (language 15): analysis of an infinitive into a verb record
// and the routines that build each tense from it. The personal routines return
// eight persons: singular 1-3, dual 1-2, plural 1-3.
#pragma once

#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_got {

// Fills Stem, Model, VerbClass, Reflexive, Rule and FoundInDatabase.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

Text Infinitive(TVerbRecord rec);
// Present indicative (Mood 0) or subjunctive (Mood 1); in the Gothic-script
// code when Compound is set.
Text Present(TVerbRecord rec);
// Past indicative (Mood 0) or subjunctive (Mood 1).
Text Past(TVerbRecord rec);
// Present passive, indicative or subjunctive; the dual persons are empty.
Text Passive(TVerbRecord rec);
// Persons 2, 3, 5-8; the first persons singular and dual are empty.
Text Imperative(TVerbRecord rec);
// The past participle.
Text Participle(TVerbRecord rec);
// The present participle.
Text SecondParticiple(TVerbRecord rec);

// One text in the Gothic-script letter code, prefixed by two backslashes
// (empty stays empty).
Text ToGothicScript(std::string_view text);
// The reduplication syllable put in front of a past stem.
Text Reduplicate(std::string_view stem);

}  // namespace tamlor::Taiv_got
