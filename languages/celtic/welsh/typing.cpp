// How Welsh is typed: ŵ and ŷ, or w^ and y^.
#include "languages/typing_tables.h"

namespace tamlor::typing {

namespace {
constexpr TypedSpelling kRows[] = {{"ŵ", "w^"}, {"ŷ", "y^"}};
}  // namespace

const TypingTable kWelsh{kRows, "the Welsh alphabet (ŵ and ŷ may be typed w^ and y^)"};

}  // namespace tamlor::typing
