// Old Occitan spelling and the Old Occitan view of the kernel services: the
// joining of stem and ending with its spelling changes, the plain form of an
// accented vowel, the class of an infinitive, and accessors that fix
// language 55.
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "languages/common/module_tables.h"

namespace tamlor::Conj_ooc {

inline constexpr int kLanguage = 55;

// The rule string of a model (the Old Occitan rule table's row).
inline constexpr auto& GetRule = common::RuleOf<kLanguage>;
// Field `slot` of the Old Occitan ending list; empty for a slot below 1.
inline constexpr auto& GetEnding = common::EndingFromOne<kLanguage>;
// Verb-list lookup, also of the spellings "se " + verb and "s'" + verb: the
// model number (the guess from the ending for a verb the list lacks); rule
// and found receive the entry's own rule and whether the verb is listed.
int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found);
// Stem + ending with the spelling changes at the join. Before a vowel: in
// class 1 before a front vowel c -> qu+, g -> g+u, j -> g+, ç -> c+; in
// classes 2 to 4 before any other vowel c -> +ç, g -> +j. In any class a
// stem in i loses it before an ending in i or í, and an ending in z after a
// stem in z loses its z; "+" stands for the lost letter. Before an empty
// ending a final d, j, z is written t+, i+, s+.
Text JoinEnding(std::string_view stem, std::string_view ending, int verbClass);
// The text with the last occurrence of the accented vowel replaced by its
// plain vowel (à á -> a, è é -> e, ì í -> i, ò ó -> o, ù ú -> u); any other
// letter leaves the text unchanged.
Text PlainVowel(std::string_view text, char vowel);
// 1 for an infinitive in "ar", 2 "ir", 3 "er", 4 "re"; 0 for anything else.
int InfinitiveClass(std::string_view infinitive);

}  // namespace tamlor::Conj_ooc
