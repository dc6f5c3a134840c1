// The Danish verb (language 26): analysis of an infinitive into a verb record
// and the routines that build each tense from it, on the Scandinavian
// routines the Norwegian and Danish modules share. Each routine returns a
// forms string.
#pragma once

#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_dan {

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

Text Infinitive(TVerbRecord rec);
Text Present(TVerbRecord rec);
Text Past(TVerbRecord rec);
// Future (TenseVariant 1) or conditional (TenseVariant 0).
Text FutureAndConditional(TVerbRecord rec);
Text Participle(TVerbRecord rec);
Text Imperative(TVerbRecord rec);

}  // namespace tamlor::Taiv_dan
