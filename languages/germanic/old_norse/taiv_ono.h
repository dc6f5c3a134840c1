// The Old Norse verb (language 17): analysis of an infinitive into a verb
// record and the routines that build each tense from it. Each routine returns
// a forms string of six persons or one form.
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_ono {

// Fills Stem, Model, VerbClass, Reflexive, Rule and FoundInDatabase.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

Text Infinitive(TVerbRecord rec);
// Present indicative (Mood 0) or subjunctive (Mood 1).
Text Present(TVerbRecord rec);
// Past indicative (Mood 0) or subjunctive (Mood 1).
Text Past(TVerbRecord rec);
// The present participle.
Text Gerund(TVerbRecord rec);
// The past participle.
Text Participle(TVerbRecord rec);
// Persons 2, 4 and 5 (others where the model fills them).
Text Imperative(TVerbRecord rec);

// The first entry of the "/"-closed from-list that the word holds (at its end
// when atEnd is set, anywhere otherwise) replaced, at its last occurrence, by
// the to-list's entry of the same place; a from-list without "/" is one entry.
// The word comes back unchanged when no entry matches.
Text ReplaceFromList(std::string_view word, std::string_view fromList, std::string_view toList,
                     bool atEnd);

}  // namespace tamlor::Taiv_ono
