// The Yiddish verb (language id 96), in its Latin transcription. With the
// Compound flag set every routine gives the same forms marked for Hebrew
// letters: the two backslashes before each person. The perfect, future and
// conditional are built here with hob/bin, wel and wolt.
#pragma once

#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::C_yid {
Text GetRule(int Model);
}  // namespace tamlor::C_yid

namespace tamlor::Taiv_yid {

// Fills Stem, Reflexive, Model, Rule, FoundInDatabase, VerbClass (3 and 4
// the periphrases with "sein" and "wern") and Auxiliary.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

Text Infinitive(TVerbRecord rec);
Text Participle(TVerbRecord rec);
Text Present(TVerbRecord rec);
// The perfect: hob or bin and the participle.
Text Past(TVerbRecord rec);
// TenseVariant 1 the future (wel + infinitive), 0 the conditional (wolt + participle).
Text FutureAndConditional(TVerbRecord rec);
// Person 2 only.
Text Imperative(TVerbRecord rec);

// The ending joined to a form: s+s and t+t, t+st are marked "+" on the form's last letter.
Text AppendEnding(const Text& form, const Text& ending);
// Each alternative of the form without its first characters (as many as the
// prefix has), followed by a blank and the prefix.
Text SplitPrefix(const Text& form, const Text& prefix);

}  // namespace tamlor::Taiv_yid
