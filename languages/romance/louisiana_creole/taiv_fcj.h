// The Louisiana Creole verb: the analysis of an infinitive and the routines of its
// tenses, each a particle in front of the unchanged verb.
#pragma once

#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_fcj {

inline constexpr int kLanguage = 40;

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);
Text Infinitive(TVerbRecord rec);
// Present and present continuous (Compound).
Text Present(TVerbRecord rec);
// Imperfect.
Text Past(TVerbRecord rec);
// Past and perfect (Compound).
Text Preterite(TVerbRecord rec);
// Future (TenseVariant 1; with "ale" when Compound) and conditional (TenseVariant 0).
Text FutureAndConditional(TVerbRecord rec);
Text Imperative(TVerbRecord rec);

}  // namespace tamlor::Taiv_fcj
