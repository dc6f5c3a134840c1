// How Runic Swedish is typed: long vowels with a macron (or an umlaut), or
// runes (which do not show vowel length).
#include "languages/common/code_page.h"
#include "languages/typing_tables.h"

namespace tamlor::typing {

namespace {
constexpr TypedSpelling kRows[] = {
    {"ā", "ä"_cp}, {"ē", "ë"_cp}, {"ī", "ï"_cp}, {"ō", "ö"_cp}, {"ū", "ü"_cp}, {"ᚠ", "f"},
    {"ᚢ", "u"},    {"ᚦ", "þ"_cp}, {"ᚫ", "a"},    {"ᚱ", "r"},    {"ᚲ", "k"},    {"ᚷ", "g"},
    {"ᚹ", "w"},    {"ᚺ", "h"},    {"ᚾ", "n"},    {"ᛁ", "i"},    {"ᛇ", "E"},    {"ᛉ", "R"},
    {"ᛊ", "s"},    {"ᛋ", "j"},    {"ᛏ", "t"},    {"ᛒ", "b"},    {"ᛕ", "p"},    {"ᛖ", "e"},
    {"ᛗ", "m"},    {"ᛚ", "l"},    {"ᛝ", "ng"},   {"ᛞ", "d"},    {"ᛟ", "o"},    {"ᚬ", "å"_cp},
};
}  // namespace

const TypingTable kRunicSwedish{
    kRows, "its normalised spelling (long vowels with a macron or an umlaut) or runes: \"bīta\""};

}  // namespace tamlor::typing
