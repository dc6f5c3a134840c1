// The Papiamento verb: the analysis of an infinitive and the routines of its
// tenses, each a particle in front of the unchanged verb.
#pragma once

#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_pap {

inline constexpr int kLanguage = 36;

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);
Text Infinitive(TVerbRecord rec);
// The present continuous (Compound); without Compound the bare verb.
Text Present(TVerbRecord rec);
// Past and past continuous (Compound).
Text Past(TVerbRecord rec);
Text Future(TVerbRecord rec);
Text Imperative(TVerbRecord rec);

}  // namespace tamlor::Taiv_pap
