// How Seto is typed: ǐ ě ǔ ǚ and the glottal stop ʔ, or the notation's ï ê û
// ÿ and "?".
#include "languages/common/code_page.h"
#include "languages/typing_tables.h"

namespace tamlor::typing {

namespace {
constexpr TypedSpelling kRows[] = {
    {"ǐ", "ï"_cp}, {"ʔ", "?"}, {"ě", "ê"_cp}, {"ǔ", "û"_cp}, {"ǚ", "ÿ"_cp},
};
}  // namespace

const TypingTable kSeto{kRows, "its alphabet (ǐ, ě, ǔ, ǚ and ʔ may be typed ï, ê, û, ÿ and ?)"};

}  // namespace tamlor::typing
