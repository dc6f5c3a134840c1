// The Faroese view of the kernel services (language 75): the rule table, the
// ending list and the verb list with the language fixed.
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "languages/common/module_tables.h"

namespace tamlor::Conj_far {

inline constexpr int kLanguage = 75;

// The rule string of a model (the Faroese rule table's row).
inline constexpr auto& GetRule = common::RuleOf<kLanguage>;

// Slot `slot` of the Faroese ending list.
inline constexpr auto& GetEnding = common::EndingOf<kLanguage>;

// The model of an infinitive from the verb list, else guessed by its ending
// (0 when neither knows it); rule and found receive the entry's own rule (cut
// to a rule's length) and whether the verb is listed. The lookup adds no
// suffix: a listed verb is found only by its own spelling.
int LookUpVerb(std::string_view word, Text& rule, bool& found);

}  // namespace tamlor::Conj_far
