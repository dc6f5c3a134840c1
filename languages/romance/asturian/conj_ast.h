// Asturian orthography and the Asturian view of the kernel services: the
// joining of stem and ending with its spelling changes, the class of an
// infinitive, and accessors that fix language 16.
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "languages/common/module_tables.h"

namespace tamlor::Conj_ast {

inline constexpr int kLanguage = 16;

// The rule string of a model (the Asturian rule table's row).
inline constexpr auto& GetRule = common::RuleOf<kLanguage>;
// Field `slot` of the Asturian ending list.
inline constexpr auto& GetEnding = common::EndingOf<kLanguage>;

// Verb-database lookup without a reflexive spelling: the model number; rule
// and found receive the entry's own rule (at most 240 characters) and
// whether the verb is listed.
int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found);

// Class of an infinitive: 1 "-ar", 2 "-er", 3 "-ir"; 0 anything else.
int InfinitiveClass(std::string_view infinitive);

// Stem + ending with the spelling that keeps the stem's last sound: in class
// 1 before e or é, c -> qu, g -> gu, z -> c, gu -> gü; in classes 2 and 3
// before a, á or o, c -> z, gu -> g, qu -> c; in classes 2 and 3 after y, x,
// ll or ñ the i of an ending in ie, ié, ió drops. A changed form gets "+" in
// front.
Text JoinStem(std::string_view stem, std::string_view ending, int verbClass);

}  // namespace tamlor::Conj_ast
