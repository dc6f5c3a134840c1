// Sardinian (Logudorese) orthography and the Sardinian view of the kernel
// services: the joining of stem and ending with its spelling changes, the
// class of an infinitive, and accessors that fix language 12.
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "languages/common/module_tables.h"

namespace tamlor::Conj_sar {

inline constexpr int kLanguage = 12;

// The rule string of a model (the Sardinian rule table's row).
inline constexpr auto& GetRule = common::RuleOf<kLanguage>;
// Field `slot` of the Sardinian ending list.
inline constexpr auto& GetEnding = common::EndingOf<kLanguage>;

// Verb-database lookup without a reflexive spelling: the model number; rule
// and found receive the entry's own rule (at most 240 characters) and
// whether the verb is listed.
int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found);

// Class of an infinitive: 1 "-are", 2 "-ere", 3 "-ire"; 0 anything else.
int InfinitiveClass(std::string_view infinitive);

// Stem + ending with the spelling that keeps the stem's hard c and g: in
// class 1 before e or i, c -> ch and g -> gh, ci -> c and gi -> g (the i
// only softened the consonant); in classes 2 and 3 before a, o
// or u, ch -> c and gh -> g, and a soft c or g keeps its sound by an i
// (agire: agio). A changed form gets "+" in front.
Text JoinStem(std::string_view stem, std::string_view ending, int verbClass);

}  // namespace tamlor::Conj_sar
