// The Shona verb (language id 48): a subject prefix, a tense marker and the
// verb stem.
#pragma once

#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::C_sho {
Text GetRule(int Model);
}  // namespace tamlor::C_sho

namespace tamlor::Taiv_sho {

// Fills Stem, Model, Rule and FoundInDatabase; a verb the list lacks gets
// model 1 when it ends in "a", else 0 (no forms).
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

Text Infinitive(TVerbRecord rec);
// Mood 0: the present; Mood 1: the continuous ("Ndiri kufamba").
Text Present(TVerbRecord rec);
// Mood 0: the past; Mood 1: the past of today.
Text Past(TVerbRecord rec);
Text Future(TVerbRecord rec);
// Person 2 only.
Text Imperative(TVerbRecord rec);

const LanguageDescriptor& Descriptor();
void Register();

}  // namespace tamlor::Taiv_sho
