// How Latin is typed: long vowels with the macron (ā) or the umlaut of the
// notation (ä); and the macron rows the other classical notations share.
#include "languages/common/code_page.h"
#include "languages/typing_tables.h"

namespace tamlor::typing {

const TypedSpelling kMacronVowels[10] = {
    {"ā", "ä"_cp}, {"ē", "ë"_cp}, {"ī", "ï"_cp}, {"ō", "ö"_cp}, {"ū", "ü"_cp},
    {"Ā", "Ä"_cp}, {"Ē", "Ë"_cp}, {"Ī", "Ï"_cp}, {"Ō", "Ö"_cp}, {"Ū", "Ü"_cp},
};

const TypingTable kLatin{kMacronVowels,
                         "Latin letters, long vowels with a macron or an umlaut: \"amāre\" or "
                         "\"amäre\""};

}  // namespace tamlor::typing
