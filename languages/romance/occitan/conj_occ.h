// Occitan orthography and the Occitan view of the kernel services: the
// joining of stem and ending with its spelling changes, the accent of a stem,
// the class of an infinitive, and accessors that fix language 8.
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "languages/common/module_tables.h"

namespace tamlor::Conj_occ {

inline constexpr int kLanguage = 8;

// The last accented vowel of the stem of the verb analysed last, for the
// models whose rule holds "0p" (empty when the stem has none). Written by
// Taiv_occ::AnalyseVerb only, read by the tense routines of those models;
// since the engine analyses the verb again before every tense, a routine
// always sees the value of its own verb.
extern Text OccitanAccentVowel;

// The rule string of a model (the Occitan rule table's row).
inline constexpr auto& GetRule = common::RuleOf<kLanguage>;
// Field `slot` of the Occitan ending list.
inline constexpr auto& GetEnding = common::EndingOf<kLanguage>;

// The last character of the text that is one of "áéíóúàèìòù", as a text of
// one character; empty when there is none.
Text FindAccentedVowel(std::string_view text);
// The text with the last occurrence of the vowel replaced by its plain vowel;
// unchanged for an empty vowel or one that is not an accented a, e, i, o, u.
Text RemoveAccent(std::string_view text, std::string_view vowel);

// Stem + ending with the Occitan spelling changes before a vowel: in classes
// 1 and 5 before a front vowel c -> qu, g -> gu, j -> g, ç -> c; in classes
// 2, 3 and 4 before any other vowel c -> ç, g -> j. A changed stem gets "+"
// (behind it in classes 1 and 5, in front of it in classes 2-4).
Text JoinStem(std::string_view stem, std::string_view ending, int verbClass);

// Verb-database lookup with the reflexive particle "se": the model number;
// rule and found receive the entry's own rule (at most 240 characters) and
// whether the verb is listed.
int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found);

// Class of an infinitive: 6 "-prene", 4 "-venir", 1 "-ar", 4 "-er", 2 "-ir",
// 3 "-ïr", 5 "-re"; 0 anything else. (Model 24 makes class 7.)
int ConjugationClass(std::string_view infinitive);

}  // namespace tamlor::Conj_occ
