// The Papia Cristang verb: the analysis of an infinitive and the routines of its
// tenses, each a particle in front of the unchanged verb.
#pragma once

#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_pcp {

inline constexpr int kLanguage = 38;

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);
Text Infinitive(TVerbRecord rec);
// The gerund (one item), negative with Compound.
Text Gerund(TVerbRecord rec);
// Present, negative with Compound.
Text Present(TVerbRecord rec);
// Past, negative with Compound.
Text Past(TVerbRecord rec);
// Future, negative with Compound.
Text FutureAndConditional(TVerbRecord rec);
Text Imperative(TVerbRecord rec);

}  // namespace tamlor::Taiv_pcp
