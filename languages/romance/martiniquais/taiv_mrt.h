// The Martiniquais verb: the analysis of an infinitive and the routines of its
// tenses, each a particle in front of the unchanged verb.
#pragma once

#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_mrt {

inline constexpr int kLanguage = 35;

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);
Text Infinitive(TVerbRecord rec);
// Present and perfect (Compound).
Text Present(TVerbRecord rec);
// Past (with "ka") and pluperfect (Compound).
Text Past(TVerbRecord rec);
// Future (TenseVariant 1) and conditional (TenseVariant 0).
Text FutureAndConditional(TVerbRecord rec);
Text Imperative(TVerbRecord rec);

}  // namespace tamlor::Taiv_mrt
