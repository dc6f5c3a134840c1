// French orthography and the French view of the kernel services: the joining
// of stem and ending with its spelling changes, the present ending class of a
// model, the circumflex of a vowel, and accessors that fix language 3.
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "languages/common/module_tables.h"

namespace tamlor::Conj_fra {

inline constexpr int kLanguage = 3;

// The rule string of a model (the French rule table's row).
inline constexpr auto& GetRule = common::RuleOf<kLanguage>;
// Field `slot` of the French ending list (1-72 endings, 73-84 pronouns).
inline constexpr auto& GetEnding = common::EndingOf<kLanguage>;

// The circumflexed vowel of a plain one (a, e, i, o, u); any other character
// unchanged.
char Circumflex(char letter);

// Stem + ending with the French spelling changes before a vowel that is not
// e or i: c -> ç (+commençons), g -> ge (+mangeons); and gu + e -> guë
// (+arguë). A changed form gets "+" in front of the stem.
Text JoinStem(std::string_view stem, std::string_view ending);

// Verb-database lookup with the reflexive particle "se ": the model number;
// rule and found receive the entry's own rule (at most 240 characters) and
// whether the verb is listed.
int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found);

// The present ending class of a model: 1 -e, 2 -is with -iss-, 3 -s, 4 -x;
// 0 for model 0 and numbers past the table.
int VerbGroup(int model);

}  // namespace tamlor::Conj_fra
