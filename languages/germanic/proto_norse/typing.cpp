// How Proto-Norse is typed: long vowels with a macron (or a circumflex), or
// runes of the elder futhark (which do not show vowel length).
#include "languages/common/code_page.h"
#include "languages/typing_tables.h"

namespace tamlor::typing {

namespace {
constexpr TypedSpelling kRows[] = {
    {"ă̄", "a~"},   {"ĭ̄", "i~"}, {"ā", "â"_cp}, {"ē", "ê"_cp}, {"ī", "î"_cp}, {"ō", "ô"_cp},
    {"ū", "û"_cp}, {"ᚠ", "f"},  {"ᚢ", "u"},    {"ᚦ", "þ"_cp}, {"ᚫ", "a"},    {"ᚱ", "r"},
    {"ᚲ", "k"},    {"ᚷ", "g"},  {"ᚹ", "w"},    {"ᚺ", "h"},    {"ᚾ", "n"},    {"ᛁ", "i"},
    {"ᛇ", "E"},    {"ᛉ", "R"},  {"ᛊ", "s"},    {"ᛋ", "j"},    {"ᛏ", "t"},    {"ᛒ", "b"},
    {"ᛕ", "p"},    {"ᛖ", "e"},  {"ᛗ", "m"},    {"ᛚ", "l"},    {"ᛝ", "ng"},   {"ᛞ", "d"},
    {"ᛟ", "o"},
};
}  // namespace

const TypingTable kProtoNorse{
    kRows, "its transcription (long vowels with a macron or a circumflex) or runes: \"wrītan\""};

}  // namespace tamlor::typing
