// The Swedish verb (language 21): analysis of an infinitive into a verb
// record and the routines that build each tense from it. Each routine
// returns a forms string.
#pragma once

#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_sve {

// Fills Stem, Model, VerbClass, Reflexive, Rule and FoundInDatabase.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

Text Infinitive(TVerbRecord rec);
// Present indicative (Mood 0) or subjunctive (Mood 1).
Text Present(TVerbRecord rec);
// Past indicative (Mood 0) or subjunctive (Mood 1).
Text Past(TVerbRecord rec);
// Future (TenseVariant 1) or conditional (TenseVariant 0).
Text FutureAndConditional(TVerbRecord rec);
// The present participle.
Text Gerund(TVerbRecord rec);
Text Supine(TVerbRecord rec);
// The past participle: common gender, neuter and plural.
Text PastParticiple(TVerbRecord rec);
Text Imperative(TVerbRecord rec);

// Registers the descriptors of languages 19 and 21 and their modules.
void Register();

}  // namespace tamlor::Taiv_sve

namespace tamlor::Taiv_sv2 {

// The second Swedish entry (language 19): for a listed verb, tense code 1
// gives the four principal parts (present, past, imperative, supine), code
// 20 the infinitive; with the pronoun flag code 1 gives the row labels.
// found tells whether the verb list has the verb; an unlisted verb gets no
// forms.
Text GetTenseForms(const Text& verb, int tenseCode, bool pronouns, uint8_t& found);
// The codes above, the only ones that give forms.
inline constexpr int kAnsweredCodes[] = {1, 20};

// The row labels of the principal parts.
Text PrincipalPartLabels();

}  // namespace tamlor::Taiv_sv2
