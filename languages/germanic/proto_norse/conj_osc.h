// The Proto-Norse view of the kernel services (language 83): the rule table,
// the ending list and the verb list with the language fixed, and the
// expansion of optional letters ("a(n)" gives "an;a").
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "languages/common/module_tables.h"
#include "languages/germanic/runic/runic_verbs.h"

namespace tamlor::Conj_osc {

inline constexpr int kLanguage = 83;

// The settings the shared routines read: eight persons (the dual between
// singular and plural), endings appended as they are.
extern const runic::Language kProtoNorse;

Text GetRule(int model);
// Field `slot` of the Proto-Norse ending list.
inline constexpr auto& GetEnding = common::EndingOf<kLanguage>;
// The model of a listed infinitive (0 for a verb the list lacks); rule
// receives the entry's own rule.
int LookUpVerb(std::string_view word, Text& rule, bool& found);

using runic::ExpandOptional;
using runic::ExpandOptionalInForms;
using runic::RemoveParentheses;

}  // namespace tamlor::Conj_osc
