// The Lingala verb (language id 108): a subject prefix, a tense marker and
// the stem with its final vowel.
#pragma once

#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::C_lin {
Text GetRule(int Model);
}  // namespace tamlor::C_lin

namespace tamlor::Taiv_lin {

// Fills Stem (the final vowel cut by the model's "0a"), Model, Rule and
// FoundInDatabase; a verb the list lacks gets model 1 when it ends in "a",
// 9 in "â", else 0 (no forms).
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// "ko" + the verb (one item).
Text Infinitive(TVerbRecord rec);
// The present with "to"; the empty text for Mood 1.
Text Present(TVerbRecord rec);
// The near past (Compound 0) and the remote past (1).
Text Past(TVerbRecord rec);
Text Future(TVerbRecord rec);

const LanguageDescriptor& Descriptor();
void Register();

}  // namespace tamlor::Taiv_lin
