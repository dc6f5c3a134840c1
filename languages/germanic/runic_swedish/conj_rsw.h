// The Runic Swedish view of the kernel services (language 87): the rule
// table, the ending list and the verb list with the language fixed, the
// expansion of optional letters and the joining of stem and ending.
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "languages/common/module_tables.h"
#include "languages/germanic/runic/runic_verbs.h"

namespace tamlor::Conj_rsw {

inline constexpr int kLanguage = 87;

// The settings the shared routines read: six persons, endings joined by
// AttachEnding.
extern const runic::Language kRunicSwedish;

Text GetRule(int model);
// Field `slot` of the Runic Swedish ending list.
inline constexpr auto& GetEnding = common::EndingOf<kLanguage>;
// The model of a listed infinitive (0 for a verb the list lacks); rule
// receives the entry's own rule.
int LookUpVerb(std::string_view word, Text& rule, bool& found);

using runic::ExpandOptional;
using runic::ExpandOptionalInForms;
using runic::RemoveParentheses;

// Stem and ending joined with the sandhi of the language, by the ending's
// first letter: "(R)" and "R" lose the R after a stem in "r"; "T" is dropped
// after a stem in "t" and written "t" after any other; "t" turns a final
// "st" into "s+", "t" into "+s", "þ" into "+", "ð" into "+t". kast + t gives
// kas+t, bar + (R) gives bar. An empty ending leaves the stem.
Text AttachEnding(std::string_view stem, std::string_view ending);

}  // namespace tamlor::Conj_rsw
