// How Old Norse is typed: ǫ as O, ǫ́ as Ó.
#include "languages/common/code_page.h"
#include "languages/typing_tables.h"

namespace tamlor::typing {

namespace {
constexpr TypedSpelling kRows[] = {{"ǫ́", "Ó"_cp}, {"ǫ", "O"}};
}  // namespace

const TypingTable kOldNorse{kRows, "its alphabet (þ, ð, æ, ø, ǫ; ǫ may be typed O)"};

}  // namespace tamlor::typing
