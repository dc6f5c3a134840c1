// The Vulgar Latin view of the kernel services: accessors that fix language
// 44, the plain join of a form and an ending and the class of an infinitive.
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "languages/common/module_tables.h"

namespace tamlor::Conj_vla {

inline constexpr int kLanguage = 44;

// The rule string of a model (the Vulgar Latin rule table's row).
inline constexpr auto& GetRule = common::RuleOf<kLanguage>;
// Field `slot` of the Vulgar Latin ending list; empty for a slot below 1.
inline constexpr auto& GetEnding = common::EndingFromOne<kLanguage>;
// Verb-list lookup: the model number (0 when the list lacks the verb); rule
// and found receive the entry's own rule and whether the verb is listed.
int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found);
// A person form followed by an ending: nothing changes at the join.
Text JoinEnding(std::string_view form, std::string_view ending);
// 1 for an infinitive in "are", 2 in "ere", 4 in "ire"; 0 for anything else.
int InfinitiveClass(std::string_view infinitive);

}  // namespace tamlor::Conj_vla
