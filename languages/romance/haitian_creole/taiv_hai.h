// The Haitian verb: the analysis of an infinitive and the routines of its
// tenses, each a particle in front of the unchanged verb, person 5 empty.
#pragma once

#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_hai {

inline constexpr int kLanguage = 33;

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);
Text Infinitive(TVerbRecord rec);
// Present (0), progressive (Mood 1) and perfect (Compound).
Text Present(TVerbRecord rec);
// Imperfect.
Text Past(TVerbRecord rec);
// Past.
Text Preterite(TVerbRecord rec);
// Future (TenseVariant 1), future with "pral" (and Compound), conditional (TenseVariant 0).
Text FutureAndConditional(TVerbRecord rec);
Text Imperative(TVerbRecord rec);

}  // namespace tamlor::Taiv_hai
