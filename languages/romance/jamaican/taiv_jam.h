// The Jamaican verb: the analysis of an infinitive and the routines of its
// tenses, each a particle in front of the unchanged verb.
#pragma once

#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_jam {

inline constexpr int kLanguage = 86;

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);
Text Infinitive(TVerbRecord rec);
// Present and its second form (Mood 1).
Text Present(TVerbRecord rec);
// Past and its second form (Mood 1).
Text Past(TVerbRecord rec);
Text Imperative(TVerbRecord rec);

}  // namespace tamlor::Taiv_jam
