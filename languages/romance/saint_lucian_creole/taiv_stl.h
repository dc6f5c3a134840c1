// The St Lucian verb: the analysis of an infinitive and the routines of its
// tenses, each a particle in front of the unchanged verb.
#pragma once

#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_stl {

inline constexpr int kLanguage = 34;

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);
Text Infinitive(TVerbRecord rec);
Text Present(TVerbRecord rec);
Text Past(TVerbRecord rec);
// Future (TenseVariant 1) and conditional (TenseVariant 0).
Text FutureAndConditional(TVerbRecord rec);
Text Imperative(TVerbRecord rec);

}  // namespace tamlor::Taiv_stl
