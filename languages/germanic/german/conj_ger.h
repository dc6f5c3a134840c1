// The German view of the kernel services (language 22): the rule table, the
// ending list and the verb list with the language fixed, and the moving of a
// separable prefix behind the verb.
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "languages/common/module_tables.h"

namespace tamlor::Conj_ger {

inline constexpr int kLanguage = 22;

// The rule string of a model (the German rule table's row).
inline constexpr auto& GetRule = common::RuleOf<kLanguage>;
// Field `slot` of the German ending list.
inline constexpr auto& GetEnding = common::EndingOf<kLanguage>;
// Verb-list lookup of language 22: the model number; rule receives the
// entry's own rule with the prefix items of the infinitive, found whether
// the verb is listed.
int LookUpVerb(std::string_view word, Text& rule, bool& found);

// A separable prefix as it stands in the infinitive: "wieder her" is written
// "wiederher" there (wiederherstellen).
Text JoinedPrefix(std::string_view prefix);

// Every ";"-alternative of form without the joined prefix at its start and
// with " " + prefix behind it ("aufstehe" -> "stehe auf").
Text MovePrefixToEnd(std::string_view form, std::string_view prefix);

}  // namespace tamlor::Conj_ger
