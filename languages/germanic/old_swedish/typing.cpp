// How Old Swedish is typed: long vowels with the macron or the umlaut of the
// notation.
#include "languages/typing_tables.h"

namespace tamlor::typing {

const TypingTable kOldSwedish{kMacronVowels,
                              "its alphabet, long vowels with a macron or an umlaut"};

}  // namespace tamlor::typing
