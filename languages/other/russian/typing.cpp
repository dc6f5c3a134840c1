// How Russian is typed: Cyrillic letters (a stress mark after the stressed
// vowel), or the Latin transcription the verb list is written in.
#include "languages/common/code_page.h"
#include "languages/typing_tables.h"

namespace tamlor::typing {

namespace {
// The spellings kCyrillicLetters writes from Cyrillic (cyrillic_transliteration.h).
constexpr TypedSpelling kRows[] = {
    {"щ", "shh"},         {"ё", "je\""},        {"е", "je"},         {"ж", "zh"},
    {"х", "kh"},          {"ч", "ch"},          {"ш", "sh"},         {"ю", "ju"},
    {"я", "ja"},          {"а", "a"},           {"б", "b"},          {"в", "v"},
    {"г", "g"},           {"д", "d"},           {"з", "z"},          {"и", "i"},
    {"й", "j"},           {"к", "k"},           {"л", "l"},          {"м", "m"},
    {"н", "n"},           {"о", "o"},           {"п", "p"},          {"р", "r"},
    {"с", "s"},           {"т", "t"},           {"у", "u"},          {"ф", "f"},
    {"ц", "c"},           {"ъ", "`"},           {"ы", "y"},          {"ь", "'"},
    {"э", "é"_cp},  // Stressed vowels (a lone accent after a Latin letter is that letter's).
    {"а́", "a\u00B4"_cp},  {"е́", "je\u00B4"_cp}, {"и́", "i\u00B4"_cp}, {"о́", "o\u00B4"_cp},
    {"у́", "u\u00B4"_cp},  {"ы́", "y\u00B4"_cp},  {"э́", "é\u00B4"_cp}, {"ю́", "ju\u00B4"_cp},
    {"я́", "ja\u00B4"_cp},
};
}  // namespace

const TypingTable kRussian{kRows, "Latin transcription or Cyrillic: \"chitat'\" or \"читать\""};

}  // namespace tamlor::typing
