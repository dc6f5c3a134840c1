// How Lingala is typed: ɛ and ɔ, or E and O.
#include "languages/common/code_page.h"
#include "languages/typing_tables.h"

namespace tamlor::typing {

namespace {
constexpr TypedSpelling kRows[] = {{"ɔ̌", "Ö"_cp}, {"ɛ", "E"}, {"ɔ", "O"}};
}  // namespace

const TypingTable kLingala{kRows, "the Lingala alphabet (ɛ and ɔ may be typed E and O)"};

}  // namespace tamlor::typing
