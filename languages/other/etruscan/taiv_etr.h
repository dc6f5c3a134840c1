// The Etruscan verb (language id 91): no person inflection; each routine
// gives the stem with fixed suffixes, labelled by category on the page.
#pragma once

#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::C_etr {
Text GetRule(int Model);
}  // namespace tamlor::C_etr

namespace tamlor::Taiv_etr {

// Fills Stem, Model, Rule and FoundInDatabase; a verb the list lacks gets
// model 0 and no forms.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// Present, preterite and future (three items).
Text Active(TVerbRecord rec);
// The passive preterite (one item).
Text Passive(TVerbRecord rec);
// The present, obligation, preterite and contemporary participles and the
// verbal noun (five items).
Text Participles(TVerbRecord rec);
// The root and the imperative (two items); the root is the page's first form.
Text RootAndImperative(TVerbRecord rec);

// t + suffix with the link vowel: a final "r" gives way to the suffix's own
// (marked as a spelling change), another final consonant takes "e".
Text AddWithLinkVowel(const Text& t, std::string_view suffix);

const LanguageDescriptor& Descriptor();
void Register();

}  // namespace tamlor::Taiv_etr
