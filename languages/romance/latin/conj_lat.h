// The Latin view of the kernel services: accessors that fix language 9, the
// conjugation class of a dictionary form, the stress mark and the plain join
// of stem and ending.
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "languages/common/module_tables.h"

namespace tamlor::Conj_lat {

inline constexpr int kLanguage = 9;

// The rule string of a model (the Latin rule table's row).
inline constexpr auto& GetRule = common::RuleOf<kLanguage>;
// Field `slot` of the Latin ending list; empty for a slot below 1.
inline constexpr auto& GetEnding = common::EndingFromOne<kLanguage>;
// The text with a stress mark (a double quote) before its last vowel;
// unchanged when it holds no vowel.
Text MarkStress(std::string_view text);
// Stem followed by ending: Latin changes nothing at the join.
Text JoinStem(std::string_view stem, std::string_view ending);
// Verb-database lookup: the model number; rule and found receive the
// entry's own rule (at most 240 characters) and whether the verb is listed.
int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found);
// The class the dictionary form's ending suggests: -eor and -eo 2, -ior and
// -io 4, -or and -o 1; 0 for anything else.
int ConjugationClass(std::string_view word);

}  // namespace tamlor::Conj_lat
