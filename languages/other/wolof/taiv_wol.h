// The Wolof verb (language id 69): an invariable stem; person, tense and
// focus are carried by a conjugated particle word before or after it.
#pragma once

#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::C_wol {
Text GetRule(int Model);
}  // namespace tamlor::C_wol

namespace tamlor::Taiv_wol {

// Fills Stem, Model, Rule and FoundInDatabase; a verb the list lacks gets
// model 0 and no forms.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// The dictionary form (one item).
Text Infinitive(TVerbRecord rec);
// The present (verb focus with "-y").
Text Present(TVerbRecord rec);
// Past (Compound 0) and past perfect (1).
Text Past(TVerbRecord rec);
Text Future(TVerbRecord rec);
// Persons 2 and 5 only.
Text Imperative(TVerbRecord rec);

const LanguageDescriptor& Descriptor();
void Register();

}  // namespace tamlor::Taiv_wol
