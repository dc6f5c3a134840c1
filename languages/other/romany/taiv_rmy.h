// The Romany verb (language id 65), cited in the third person singular of
// the present: the present from the present stem and ending rows, the past
// and the passive from a participle stem.
#pragma once

#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::C_rmy {
Text GetRule(int Model);
}  // namespace tamlor::C_rmy

namespace tamlor::Taiv_rmy {

// Fills Stem (the citation ending cut), Model (the list's, else the guess
// by "-al" / "-el"), Rule and FoundInDatabase.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// The citation form (one item).
Text Infinitive(TVerbRecord rec);
// The participle (one item).
Text Participle(TVerbRecord rec);
// Mood 0: active, Mood 1: passive.
Text Present(TVerbRecord rec);
Text Past(TVerbRecord rec);

// The stem of the participle, the past and the passive.
Text ParticipleStem(const TVerbRecord& rec);

const LanguageDescriptor& Descriptor();
void Register();

}  // namespace tamlor::Taiv_rmy
