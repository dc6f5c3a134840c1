// The Middle High German view of the kernel services (language 27): the rule
// table, the ending list and the verb list with the language fixed, and the
// expansion of optional letters.
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "languages/common/module_tables.h"

namespace tamlor::Conj_mge {

inline constexpr int kLanguage = 27;

// The rule string of a model (the Middle High German rule table's row).
inline constexpr auto& GetRule = common::RuleOf<kLanguage>;
// Field `slot` of the Middle High German ending list.
inline constexpr auto& GetEnding = common::EndingOf<kLanguage>;
// Verb-list lookup of language 27: the model number (the guesser's model for
// an unlisted verb); rule receives the entry's own rule with the prefix item
// of the infinitive, cut to a rule's length.
int LookUpVerb(std::string_view word, Text& rule, bool& found);

// The text without its first "(" and its first ")".
Text RemoveParentheses(std::string_view text);
// A form holding an optional group "(...)" as two alternatives, the full one
// first: "+(n)" gives "+n;+", "(e)te" gives "ete;te". Other forms, and a
// form whose first ")" stands before its first "(", come back unchanged.
Text ExpandOptional(std::string_view form);
// The forms string rebuilt person by person, every ";"-alternative passed
// through ExpandOptional; an empty person stays an empty item. Each person
// is closed by "/".
Text ExpandForms(std::string_view forms);

}  // namespace tamlor::Conj_mge
