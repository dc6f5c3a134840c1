// The Tamil module (language 50): the analysis of a listed verb, its
// infinitive and verbal stem, and the four finite tenses, each in the
// kernel's Latin transcription or, with Compound set, in Tamil script.
#pragma once

#include "kernel/verb_record.h"

namespace tamlor::Taiv_tam {

inline constexpr int kLanguage = 50;

// Stem (the verb as given, "9" written L and "6" written R), Model, Rule and
// FoundInDatabase from the verb list; an unlisted verb has Model 0.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// The infinitive (transcription only).
Text Infinitive(TVerbRecord rec);
// The verb's stem, in script with Compound set.
Text Gerund(TVerbRecord rec);
// Tense `index` (1 present, 2 past, 3 future, 4 imperative): six persons.
Text NumberedTense(TVerbRecord rec, int index);

// The text marked for the Tamil script.
Text ToScript(const Text& text);
// The form without its final "u" letters, then the ending.
Text AppendEnding(const Text& form, const Text& ending);

}  // namespace tamlor::Taiv_tam
