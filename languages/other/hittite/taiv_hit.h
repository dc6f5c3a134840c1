// The Hittite verb (language id 110): twelve numbered forms from the stem,
// the active and mediopassive present, past and imperative and five nominal
// forms. "S" is s with caron, "u(" the non-syllabic u, "h)" h with breve
// below, and the diaeresis marks a long vowel.
#pragma once

#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::C_hit {
Text GetRule(int Model);
}  // namespace tamlor::C_hit

namespace tamlor::Taiv_hit {

// Fills Stem, Model, Rule and FoundInDatabase; a verb the list lacks gets
// model 0 and no forms.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// Form `index` (the code less 100): 0 the stem for the glossary, 1-3 the
// active present, past and imperative, 4-6 the mediopassive ones (six
// persons, the imperative without a first plural), 7-11 the two infinitives,
// the supine, the form in -u(an and the participle. Empty for any other index.
Text NumberedTense(TVerbRecord rec, int index);

const LanguageDescriptor& Descriptor();
void Register();

}  // namespace tamlor::Taiv_hit
