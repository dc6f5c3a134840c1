// The letters the conjugation code shares: the vowel table with the accented
// variants of each vowel, the accent helpers built on it, and the handling
// of the ";"-separated alternatives of one person form. Texts are
// Windows-1252.
#pragma once

#include <string_view>
#include <vector>

#include "kernel/text.h"

namespace tamlor {

// "@" followed by each plain vowel and its accented variants.
inline constexpr std::string_view kVowelTable =
    "@a\xE1\xE0\xE2\xE5\xE4o\xF3\xF2\xF4\xF6u\xFA\xF9\xFB\xFCy\xFF"
    "e\xE9\xE8\xEA\xEBi\xED\xEC\xEE\xEF";
// The front vowels e and i, plain and accented (they soften c and g).
inline constexpr std::string_view kFrontVowels = "e\xE9\xE8\xEA\xEBi\xED\xEC\xEE\xEF";
// The five vowels with an acute accent.
inline constexpr std::string_view kAcuteVowels = "\xE1\xE9\xED\xF3\xFA";

// The entry after ch in the vowel table: "a" gives "\xE1"; the last entry
// gives an empty text; a text not in the table (or empty) gives "@".
Text AccentVowel(std::string_view ch);
Text AccentVowel(char letter);
// True when the text occurs in the vowel table (false for an empty text).
bool IsVowel(std::string_view text);
// True for a letter of the vowel table (false for '\0').
bool IsVowel(char letter);
// True for e or i, plain or accented.
bool IsFrontVowel(char letter);
// True when the text holds a vowel with an acute accent.
bool HasAcuteVowel(std::string_view text);
// The base vowel of an accented small vowel; anything else unchanged.
char RemoveAccent(char letter);

// The alternatives of one person form, split at ";" (an empty form gives one
// empty alternative), and joined again.
std::vector<Text> SplitAlternatives(std::string_view form);
Text JoinAlternatives(const std::vector<Text>& alternatives);
// Every alternative of the form passed through change, joined again.
template <class Change>
Text MapAlternatives(std::string_view form, Change change) {
  std::vector<Text> alternatives = SplitAlternatives(form);
  for (Text& alternative : alternatives) alternative = change(std::string_view(alternative));
  return JoinAlternatives(alternatives);
}
// ReplaceLast applied to every alternative of one person form.
Text ReplaceInAlternatives(std::string_view form, std::string_view oldPart,
                           std::string_view newPart);
// The prefix put before every alternative of one person form (after a
// leading double backslash); an empty form stays empty.
Text PrefixAlternatives(std::string_view form, std::string_view prefix);

}  // namespace tamlor
