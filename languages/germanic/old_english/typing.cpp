// How Old English is typed: long vowels with the macron or the umlaut of the
// notation, ǣ as ":æ".
#include "languages/common/code_page.h"
#include "languages/typing_tables.h"

namespace tamlor::typing {

namespace {
constexpr TypedSpelling kRows[] = {
    {"ā", "ä"_cp}, {"ē", "ë"_cp}, {"ī", "ï"_cp}, {"ō", "ö"_cp}, {"ū", "ü"_cp}, {"ǣ", ":æ"_cp},
};
}  // namespace

const TypingTable kOldEnglish{
    kRows,
    "its alphabet (æ, þ, ð), long vowels with a macron or an umlaut: \"cēosan\" or \"cëosan\""};

}  // namespace tamlor::typing
