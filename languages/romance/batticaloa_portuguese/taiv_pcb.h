// The Batticaloa Portuguese verb: the analysis of an infinitive and the routines of its
// tenses, each a particle in front of the unchanged verb.
#pragma once

#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_pcb {

inline constexpr int kLanguage = 37;

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);
Text Infinitive(TVerbRecord rec);
// The participle (one item).
Text Participle(TVerbRecord rec);
// Present, subjunctive present (Mood 1) and present continuous (Compound).
Text Present(TVerbRecord rec);
// Perfect and subjunctive perfect (Mood 1).
Text Perfect(TVerbRecord rec);
Text Imperfect(TVerbRecord rec);
// Future (TenseVariant 1) and conditional (TenseVariant 0).
Text FutureAndConditional(TVerbRecord rec);
Text Imperative(TVerbRecord rec);

}  // namespace tamlor::Taiv_pcb
