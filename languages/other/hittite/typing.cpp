// How Hittite is typed: š as S, long vowels with the macron or the umlaut,
// u̯ as "u(", ḫ as "h)".
#include "languages/common/code_page.h"
#include "languages/typing_tables.h"

namespace tamlor::typing {

namespace {
constexpr TypedSpelling kRows[] = {
    {"š", "S"},    {"u̯", "u("},   {"ḫ", "h)"},   {"ā", "ä"_cp},
    {"ē", "ë"_cp}, {"ī", "ï"_cp}, {"ō", "ö"_cp}, {"ū", "ü"_cp},
};
}  // namespace

const TypingTable kHittite{kRows, "its transcription (š, ḫ, long vowels with a macron): \"ēš-\""};

}  // namespace tamlor::typing
