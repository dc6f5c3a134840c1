// The Sranan verb: the analysis of an infinitive and the routines of its
// tenses, each a particle in front of the unchanged verb.
#pragma once

#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_dcs {

inline constexpr int kLanguage = 41;

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);
Text Infinitive(TVerbRecord rec);
// Present.
Text Present(TVerbRecord rec);
// Past and past perfect (Compound).
Text Past(TVerbRecord rec);
// The two futures (TenseVariant 1, Mood 0 and 1), the future with "go"
// (Compound) and the conditional (TenseVariant 0).
Text FutureAndConditional(TVerbRecord rec);
Text Imperative(TVerbRecord rec);

}  // namespace tamlor::Taiv_dcs
