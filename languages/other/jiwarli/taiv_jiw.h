// The Jiwarli module (language 46): verbs inflect by conjugation class, not
// by person. The analysis finds the class (listed, or guessed from the
// citation ending), the root is the citation form, and each clause
// inflection is the root with its class's suffix.
#pragma once

#include "kernel/verb_record.h"

namespace tamlor::Taiv_jiw {

inline constexpr int kLanguage = 46;

// Stem (the citation form without a trailing "-", its class ending set off
// by "-" under the Hyphen option), Model, Rule, FoundInDatabase and VerbClass
// (the class 1-5 of the model's rule; 0 without one).
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// The root.
Text Infinitive(TVerbRecord rec);

// Mood 0: the six main-clause inflections (usitative, past, present, future,
// imperative, irrealis); Mood 1: the eight dependent-clause inflections.
Text ClauseInflections(TVerbRecord rec);

}  // namespace tamlor::Taiv_jiw
