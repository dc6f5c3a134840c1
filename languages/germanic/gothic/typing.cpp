// How Gothic is typed: the transcription (þ, ƕ or hv, long vowels with a
// circumflex) or Gothic letters (which do not show vowel length).
#include "languages/common/code_page.h"
#include "languages/typing_tables.h"

namespace tamlor::typing {

namespace {
constexpr TypedSpelling kRows[] = {
    {"ƕ", "hv"},   {"𐌰", "a"}, {"𐌱", "b"}, {"𐌲", "g"}, {"𐌳", "d"},  {"𐌴", "e"}, {"𐌷", "h"},
    {"𐌸", "þ"_cp}, {"𐌹", "i"}, {"𐌺", "k"}, {"𐌻", "l"}, {"𐌼", "m"},  {"𐌽", "n"}, {"𐌾", "j"},
    {"𐌿", "u"},    {"𐍀", "p"}, {"𐍂", "r"}, {"𐍃", "s"}, {"𐍄", "t"},  {"𐍅", "w"}, {"𐍆", "f"},
    {"𐍈", "hv"},   {"𐍉", "o"}, {"𐌵", "q"}, {"𐌶", "z"}, {"ᛝ", "ng"}, {"ᛇ", "E"}, {"ᛉ", "R"},
};
}  // namespace

const TypingTable kGothic{kRows, "its transcription or Gothic letters: \"nasjan\" or \"𐌽𐌰𐍃𐌾𐌰𐌽\""};

}  // namespace tamlor::typing
