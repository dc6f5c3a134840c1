// Catalan orthography and the Catalan view of the kernel services: the
// joining of stem and ending with its spelling changes, the ending class of
// an infinitive, the accent of a stem, and accessors that fix language 7.
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "languages/common/module_tables.h"

namespace tamlor::Conj_cat {

inline constexpr int kLanguage = 7;

// The rule string of a model (the Catalan rule table's row).
inline constexpr auto& GetRule = common::RuleOf<kLanguage>;
// Field `slot` of the Catalan ending list.
inline constexpr auto& GetEnding = common::EndingOf<kLanguage>;

// The last letter of the text found in "áéíóúàèìòù"; empty when none.
Text LastAccentedVowel(std::string_view text);
// The last occurrence of the accented vowel `accent` in the text loses its
// accent; any other accent, or none, leaves the text unchanged.
Text RemoveAccent(std::string_view text, std::string_view accent);

// Stem + ending with the Catalan spelling changes at the seam, each marked
// "+" where it happens: in class 1 before e or i, c -> qu, g -> gu, j -> g,
// ç -> c, and gu, qu -> gü, qü; in classes 2 to 5, g -> j before a, o or u;
// in classes 1 to 5 an i after a sounded vowel becomes ï (after ü, uï).
// Classes 0 and 6 join plainly.
Text JoinStem(std::string_view stem, std::string_view ending, int verbClass);

// Verb-database lookup, the second spelling the infinitive with "'s": the
// model number; rule and found receive the entry's own rule (at most 240
// characters) and whether the verb is listed.
int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found);

// Ending class of an infinitive: 1 -ar, 2 -er, 6 -ur, 3 -ir, 4 -re; 0 other.
int VerbClass(std::string_view infinitive);

}  // namespace tamlor::Conj_cat
