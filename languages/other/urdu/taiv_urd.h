// The Urdu verb (language id 49): the Hindi routines on Urdu's rule table
// and verb list, with the forms of codes 141 to 166 in Urdu script (marked for
// the script converter, urdu_script.h).
#pragma once

#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_urd {

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);
Text Infinitive(TVerbRecord rec);
// Tense index n (code - 40, or code - 140 with Compound 1): six items.
Text NumberedTense(TVerbRecord rec, int n);
// A romanised form marked for Urdu script: the mark of the second script,
// then the form (the page writes it with UrduScript).
Text ToScript(const Text& form);
Text ModelRule(int model);
int LookUp(int languageId, const Text& infinitive, Text& rule, bool& found);
Text TenseStem(const Text& stem, int n, int model);
Text JoinPerfective(const Text& stem, const Text& ending);
Text JoinFuture(const Text& stem, const Text& ending);

// Registers the descriptor, and with it the module, for language 49.
void Register();

}  // namespace tamlor::Taiv_urd
