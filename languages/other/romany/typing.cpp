// How Romany is typed: ă ĕ ŏ (or a~ e~ o~), ć ś ź ȥ (or c´ s´ z´ Z´), Θ (or
// D).
#include "languages/common/code_page.h"
#include "languages/typing_tables.h"

namespace tamlor::typing {

namespace {
constexpr TypedSpelling kRows[] = {
    {"ă", "a~"},         {"ĕ", "e~"},         {"ŏ", "o~"},         {"ȥ", "Z\u00B4"_cp},
    {"ć", "c\u00B4"_cp}, {"ś", "s\u00B4"_cp}, {"ź", "z\u00B4"_cp}, {"Θ", "D"},
};
}  // namespace

const TypingTable kRomany{kRows, "its alphabet (ă ĕ ŏ ć ś ź ȥ Θ, or a~ e~ o~ c´ s´ z´ Z´ D)"};

}  // namespace tamlor::typing
