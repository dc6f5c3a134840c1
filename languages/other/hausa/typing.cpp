// How Hausa is typed: long vowels with the macron (or doubled), the hooked
// letters ɓ ɗ ƙ (or B, D, K), low tone with the grave accent.
#include "languages/common/code_page.h"
#include "languages/typing_tables.h"

namespace tamlor::typing {

namespace {
constexpr TypedSpelling kRows[] = {
    {"ā̀", "àà"_cp}, {"ḕ", "èè"_cp}, {"ī̀", "ìì"_cp}, {"ṑ", "òò"_cp}, {"ū̀", "ùù"_cp},
    {"ā", "aa"},    {"ē", "ee"},    {"ī", "ii"},    {"ō", "oo"},    {"ū", "uu"},
    {"ɓ", "B"},     {"ɗ", "D"},     {"ƙ", "K"},
};
}  // namespace

const TypingTable kHausa{kRows,
                         "the Hausa alphabet (ɓ ɗ ƙ, long vowels with a macron or doubled): "
                         "\"kāmā\" or \"kaamaa\""};

}  // namespace tamlor::typing
