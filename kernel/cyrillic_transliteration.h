// Russian between Cyrillic letters (UTF-16) and the 8-bit Latin transcription
// the Russian module builds its forms in, and the stress mark (the combining
// acute U+0301 after the stressed vowel; "´", byte 0xB4, in the transcription).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "kernel/text.h"

namespace tamlor {

struct CyrillicLetter {
  const char* latin;  // 8-bit transcription
  char16_t cyrillic;
};

// Lower-case letters only. The order is the matching priority both ways:
// multi-letter spellings come before their first letters, and of the two
// spellings of "ё" the first is the one written from Cyrillic.
inline constexpr std::array<CyrillicLetter, 34> kCyrillicLetters = {{
    {"shh", u'\u0449'}, {"je\"", u'\u0451'}, {"je", u'\u0435'}, {"jo", u'\u0451'},
    {"zh", u'\u0436'},  {"kh", u'\u0445'},   {"ch", u'\u0447'}, {"sh", u'\u0448'},
    {"ju", u'\u044E'},  {"ja", u'\u044F'},   {"a", u'\u0430'},  {"b", u'\u0431'},
    {"v", u'\u0432'},   {"g", u'\u0433'},    {"d", u'\u0434'},  {"z", u'\u0437'},
    {"i", u'\u0438'},   {"j", u'\u0439'},    {"k", u'\u043A'},  {"l", u'\u043B'},
    {"m", u'\u043C'},   {"n", u'\u043D'},    {"o", u'\u043E'},  {"p", u'\u043F'},
    {"r", u'\u0440'},   {"s", u'\u0441'},    {"t", u'\u0442'},  {"u", u'\u0443'},
    {"f", u'\u0444'},   {"c", u'\u0446'},    {"`", u'\u044A'},  {"y", u'\u044B'},
    {"'", u'\u044C'},   {"\xE9", u'\u044D'},
}};

inline constexpr char16_t kStressMark = u'\u0301';
inline constexpr char kLatinStressMark = '\xB4';

// Each character through the first row holding it; the stress mark becomes
// "´". Any other character is dropped with skipUnknown, else written in the
// system ANSI code page ("?" when it has no form there).
Text CyrillicToLatin(std::u16string_view text, bool skipUnknown);
// Longest spelling first at each position; "´" becomes the stress mark; any
// other byte is kept as its Windows-1252 character.
std::u16string LatinToCyrillic(std::string_view text);
// U+0301 inserted in front of character position (1-based; length + 1
// appends). The text comes back unchanged for a position out of range or a
// text holding "ё", which is always stressed.
std::u16string InsertStressMark(std::u16string_view text, int position);
// Every U+0301 removed, then every "ё" written "е".
std::u16string RemoveStressMarks(std::u16string_view text);

}  // namespace tamlor
