// The Swedish view of the kernel services (language 21, whose data also
// serves the second Swedish entry, 19): the rule table and the verb list
// with the language fixed, the model guessed from an infinitive's stem and
// the joining of stem and ending with its consonant simplification.
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "languages/common/module_tables.h"

namespace tamlor::Conj_sve {

inline constexpr int kLanguage = 21;

// The rule string of a model (the Swedish rule table's row).
inline constexpr auto& GetRule = common::RuleOf<kLanguage>;

// Verb-list lookup of language 21 with the deponent ending "s": the model
// number; rule and found receive the entry's own rule and whether the verb
// is listed.
int LookUpVerb(std::string_view word, Text& rule, bool& found);

// The model of a stem (the infinitive without a final "s") from its last
// letters; 0 when the ending tells nothing.
int GuessModel(std::string_view stem);

// stem + ending, with a doubled final consonant simplified before the same
// consonant, "mm" before "n" and "nn" before "d"; the dropped letter is
// marked "+" (kän+d).
Text JoinStemEnding(std::string_view stem, std::string_view ending);

}  // namespace tamlor::Conj_sve
