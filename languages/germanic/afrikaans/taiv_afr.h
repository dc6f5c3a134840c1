// The Afrikaans verb (language 67): analysis of an infinitive into a verb
// record, the routines that build each tense from it, and the principal parts
// with their row labels. Each routine returns a forms string.
#pragma once

#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_afr {

// Fills Stem (the whole infinitive), Model, Rule, FoundInDatabase, VerbClass,
// Reflexive and Auxiliary (1, "hê": every perfect is formed with "het").
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

Text Infinitive(TVerbRecord rec);
// Indicative (Mood 0) or subjunctive (Mood 1): one form for every person.
Text Present(TVerbRecord rec);
Text Past(TVerbRecord rec);
// "sal" (TenseVariant 1) or "sou" (TenseVariant 0) and the infinitive; with
// Compound 1 the participle and "het".
Text FutureAndConditional(TVerbRecord rec);
Text Participle(TVerbRecord rec);
// The present participle.
Text SecondParticiple(TVerbRecord rec);
// Person 2 only.
Text Imperative(TVerbRecord rec);
// Infinitive, present, past, future, past participle and an empty sixth item.
Text PrincipalParts(TVerbRecord rec);
// The label of row 1-5 of the principal parts; empty for any other number.
Text PrincipalPartLabel(int row);
// The participle of the principal parts, without "/".
Text PrincipalParticiple(const TVerbRecord& rec);

}  // namespace tamlor::Taiv_afr
