// The Old Norse view of the kernel services (language 17): the rule table,
// the ending list and the verb list with the language fixed.
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "languages/common/module_tables.h"

namespace tamlor::Conj_ono {

inline constexpr int kLanguage = 17;

// The rule string of a model (the Old Norse rule table's row).
inline constexpr auto& GetRule = common::RuleOf<kLanguage>;
// Field `slot` of the Old Norse ending list.
inline constexpr auto& GetEnding = common::EndingOf<kLanguage>;
// Verb-list lookup of language 17: the model number (0 for a verb the list
// lacks); rule receives the entry's own rule.
int LookUpVerb(std::string_view word, Text& rule, bool& found);

}  // namespace tamlor::Conj_ono
