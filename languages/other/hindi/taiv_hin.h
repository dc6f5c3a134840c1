// The Hindi verb (language id 47): analysis of an infinitive in the
// romanised transcription and the routines of the infinitive and of the
// numbered tenses (41 to 66, and in Devanagari 141 to 166). Each routine
// returns a forms string.
#pragma once

#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_hin {

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);
Text Infinitive(TVerbRecord rec);
// Tense index n (code - 40, or code - 140 with Compound 1): six items.
Text NumberedTense(TVerbRecord rec, int n);
// The form with the mark of the second script in front: the display writes it in Devanagari.
Text ToScript(const Text& form);
Text ModelRule(int model);
int LookUp(int languageId, const Text& infinitive, Text& rule, bool& found);
Text TenseStem(const Text& stem, int n, int model);
Text JoinPerfective(const Text& stem, const Text& ending);
Text JoinFuture(const Text& stem, const Text& ending);

// Registers the descriptor, and with it the module, for language 47.
void Register();

}  // namespace tamlor::Taiv_hin
