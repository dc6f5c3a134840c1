// Literals the code page conversion refuses: each case, compiled alone, must
// stop the build (see tests/CMakeLists.txt).
#include "languages/common/code_page.h"

namespace tamlor {
#if CASE == 1
constexpr auto& kOutside = "Ā"_cp;  // not in Windows-1252
#elif CASE == 2
constexpr auto& kStrayByte = "\xE6"_cp;  // an 8-bit byte, not UTF-8
#elif CASE == 3
constexpr auto& kCutSequence = "a\xC3"_cp;  // a sequence cut short
#elif CASE == 4
constexpr auto& kOverlong = "\xE0\x80\xAF"_cp;  // an overlong form
#elif CASE == 5
constexpr char kOneOutside = U'€'_cp + U'Ā'_cp;  // a character literal outside
#else
constexpr auto& kFine = "æ"_cp;  // the control case compiles
#endif
}  // namespace tamlor
