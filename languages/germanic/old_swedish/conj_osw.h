// The Old Swedish view of the kernel services (language 18): the rule table,
// the ending list and the verb list with the language fixed, and the
// expansion of optional letters.
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "languages/common/module_tables.h"

namespace tamlor::Conj_osw {

inline constexpr int kLanguage = 18;

// The rule string of a model (the Old Swedish rule table's row).
inline constexpr auto& GetRule = common::RuleOf<kLanguage>;
// Field `slot` of the Old Swedish ending list.
inline constexpr auto& GetEnding = common::EndingOf<kLanguage>;
// Verb-list lookup of language 18: the model number (the guesser's model for
// an unlisted verb); rule receives the entry's own rule.
int LookUpVerb(std::string_view word, Text& rule, bool& found);

// Every ";"-alternative of every "/"-closed person that holds "(" and ")"
// becomes its long form and its short form, long first: "vï(r)" gives
// "vïr;vï". Each person is closed by "/".
Text ExpandOptionalLetters(std::string_view forms);

}  // namespace tamlor::Conj_osw
