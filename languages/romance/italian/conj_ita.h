// Italian orthography and the Italian view of the kernel services: the
// joining of stem and ending with its spelling changes, the ending class of
// an infinitive, and accessors that fix language 4.
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "languages/common/module_tables.h"

namespace tamlor::Conj_ita {

inline constexpr int kLanguage = 4;

// The rule string of a model (the Italian rule table's row).
inline constexpr auto& GetRule = common::RuleOf<kLanguage>;
// Field `slot` of the Italian ending list.
inline constexpr auto& GetEnding = common::EndingOf<kLanguage>;
// An Italian pronoun; with reflexive 1 the reflexive row ("mi", "ti", ...).
Text GetPronoun(int reflexive, int person);

// Stem + ending with the Italian spelling changes: in class 1 before e or i,
// c -> ch, g -> gh, ci -> c, gi -> g, gli -> gl; in classes 2 and 3 before
// any other letter (or none), c -> ci. A changed stem gets "+" in front.
Text JoinStem(std::string_view stem, std::string_view ending, int verbClass);

// Verb-database lookup with the reflexive particle "si": the model number;
// rule and found receive the entry's own rule (at most 240 characters) and
// whether the verb is listed.
int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found);

// Ending class of an infinitive: 1 -are, 2 -ere and -rre, 3 -ire; 0 other.
int VerbClass(std::string_view infinitive);

}  // namespace tamlor::Conj_ita
