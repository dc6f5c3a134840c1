// The Korlai Portuguese verb: the analysis of an infinitive and the routines of its
// tenses, each a particle in front of the unchanged verb.
#pragma once

#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_pcc {

inline constexpr int kLanguage = 39;

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);
Text Infinitive(TVerbRecord rec);
Text Present(TVerbRecord rec);
Text Perfect(TVerbRecord rec);
Text Imperfect(TVerbRecord rec);
Text FutureAndConditional(TVerbRecord rec);
Text Imperative(TVerbRecord rec);
// The gerund (one item).
Text Gerund(TVerbRecord rec);

}  // namespace tamlor::Taiv_pcc
