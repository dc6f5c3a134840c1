// The Rhaeto-Romanic view of the kernel services: accessors that fix
// language 56, the joining of a stem and an ending and the class of an
// infinitive.
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "languages/common/module_tables.h"

namespace tamlor::Conj_rha {

inline constexpr int kLanguage = 56;

// The rule string of a model (the Rhaeto-Romanic rule table's row).
inline constexpr auto& GetRule = common::RuleOf<kLanguage>;
// Field `slot` of the Rhaeto-Romanic ending list; empty for a slot below 1.
inline constexpr auto& GetEnding = common::EndingFromOne<kLanguage>;
// Verb-list lookup: the model number (the guess from the ending for a verb
// the list lacks); rule and found receive the entry's own rule and whether
// the verb is listed.
int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found);
// Stem + ending; in class 1 a stem in c or g keeps its sound before an
// ending in e or i with an "h" (marked "+" as a spelling change).
Text JoinEnding(std::string_view stem, std::string_view ending, int verbClass);
// 1 for an infinitive in "ar", 2 "er", 4 "ir"; 0 for anything else.
int InfinitiveClass(std::string_view infinitive);

}  // namespace tamlor::Conj_rha
