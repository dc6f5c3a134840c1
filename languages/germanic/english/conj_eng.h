// The English view of the kernel services: the rule and verb lookups with the
// language fixed to 20, the vowel count and consonant-doubling test that place
// unknown verbs, and the filter of the American "(U)" and British "(E)"
// alternatives.
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "languages/common/module_tables.h"

namespace tamlor::Conj_eng {

inline constexpr int kLanguage = 20;

// The rule string of a model (the English rule table's row).
inline constexpr auto& GetRule = common::RuleOf<kLanguage>;

// The model of an infinitive in the verb list (the guessed model for one the
// list lacks); rule receives the verb's own rule, found whether it is listed.
int LookUpVerb(std::string_view word, Text& rule, bool& found);

// The number of characters of the word that are vowels ("y" included).
int CountVowels(std::string_view word);

// True when the final consonant of the word is doubled before an ending:
// "stop", "blip", "admit", "begin"; false for "visit" less often than one
// would like, which is why the verb list names the models.
bool NeedsDoubling(std::string_view word);

// The text with its final consonant doubled, the doubling marked with "+":
// "stop" -> "stop+p".
Text DoubleFinal(std::string_view text);

// A forms string with its "(U)" and "(E)" alternatives ordered or dropped as
// the option EnglishOptions().norm says (0: British only, 1: British first, 2: American
// first, 3 and more: American only); every marker gets a blank before it.
Text ApplyNormOption(std::string_view forms);

}  // namespace tamlor::Conj_eng
