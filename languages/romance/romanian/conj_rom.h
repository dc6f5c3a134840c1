// Romanian orthography and the Romanian view of the kernel services: the
// joining of stem and ending with its spelling changes, the ending class of
// an infinitive, and accessors that fix language 5. Texts are in the
// internal notation ("\xE5" a-breve, "S" s-comma, "T" t-comma).
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "languages/common/module_tables.h"

namespace tamlor::Conj_rom {

inline constexpr int kLanguage = 5;

// The rule string of a model (the Romanian rule table's row).
inline constexpr auto& GetRule = common::RuleOf<kLanguage>;
// Field `slot` of the Romanian ending list.
inline constexpr auto& GetEnding = common::EndingOf<kLanguage>;
// A Romanian pronoun; with reflexive 1 the reflexive row ("m\xE5", "te", ...).
Text GetPronoun(int reflexive, int person);

// Stem + ending with the Romanian spelling changes: in class 1 a stem in "c"
// takes "+h" before e or i (parc + ez: parc+hez); a stem in "t" before "i"
// turns it into "T" and gets "+" in front (c\xE2nt + i: +c\xE2nTi).
Text JoinStem(std::string_view stem, std::string_view ending, int verbClass);

// Verb-database lookup with the reflexive particle "se" ("se sp\xE5la"): the
// model number; rule and found receive the entry's own rule (at most 240
// characters) and whether the verb is listed.
int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found);

// Ending class of an infinitive: 1 -a and -\xE5, 2 -ea, 3 -e, 4 -i, 5 -\xEE;
// 0 other. The longest matching ending wins (vedea is 2).
int VerbClass(std::string_view infinitive);

}  // namespace tamlor::Conj_rom
