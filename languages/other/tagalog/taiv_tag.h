// The Tagalog verb (language id 76): affixes, not persons, change the verb.
// A form is the root with three affix slots around it (prefix, infix,
// suffix) filled from the model's rule, the root's first syllable doubled
// for an action begun but not finished, and the same form given for all six
// persons.
#pragma once

#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::C_tag {
Text GetRule(int Model);
}  // namespace tamlor::C_tag

namespace tamlor::Taiv_tag {

// Fills Stem, Model, Rule, FoundInDatabase and SubClass; a verb the list
// lacks gets model 0 and no forms.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// The infinitive as listed, followed by "/".
Text Infinitive(TVerbRecord rec);

// Form `index` (the code less 100): 0 present, 2 past, 5 future and 8
// imperative (six equal persons), 21 the verbal noun (one item). Empty for
// any other index.
Text NumberedTense(TVerbRecord rec, int index);

// Letter helpers of the forms: accents dropped from a, e, i, o, u; every
// plain vowel given the acute; the first syllable doubled (aral -> áaral,
// luto -> lúluto).
Text RemoveAccents(const Text& text);
Text AcuteVowels(const Text& text);
Text Reduplicate(const Text& text);

const LanguageDescriptor& Descriptor();
void Register();

}  // namespace tamlor::Taiv_tag
