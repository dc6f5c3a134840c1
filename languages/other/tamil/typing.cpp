// How Tamil is typed: the transcription (ā ī ū ē ō, ṅ ñ ṇ ḍ ḷ ẓ, or the
// notation's doubled vowels, ng, nj, N, d, L, z) or Tamil script.
#include <string_view>

#include "languages/common/code_page.h"
#include "languages/typing_tables.h"

namespace tamlor::typing {

namespace {

constexpr TypedSpelling kRows[] = {
    {"ā", "aa"}, {"ē", "ee"}, {"ī", "ii"}, {"ō", "oo"}, {"ū", "uu"}, {"ṅ", "ng"}, {"ñ", "nj"},
    {"ç", "c"},  {"ḍ", "d"},  {"ẓ", "z"},  {"ḷ", "L"},  {"ṇ", "N"},  {"ṉ", "2"},
};

constexpr ScriptLetter kVowels[] = {{u'\u0B85', "a"},  {u'\u0B86', "aa"}, {u'\u0B87', "i"},
                                    {u'\u0B88', "ii"}, {u'\u0B89', "u"},  {u'\u0B8A', "uu"},
                                    {u'\u0B8E', "e"},  {u'\u0B8F', "ee"}, {u'\u0B90', "ai"},
                                    {u'\u0B92', "o"},  {u'\u0B93', "oo"}, {u'\u0B94', "au"}};
constexpr ScriptLetter kSigns[] = {{u'\u0BBE', "aa"}, {u'\u0BBF', "i"},  {u'\u0BC0', "ii"},
                                   {u'\u0BC1', "u"},  {u'\u0BC2', "uu"}, {u'\u0BC6', "e"},
                                   {u'\u0BC7', "ee"}, {u'\u0BC8', "ai"}};
constexpr ScriptLetter kConsonants[] = {
    {u'\u0B95', "k"}, {u'\u0B99', "ng"}, {u'\u0B9A', "c"}, {u'\u0B9E', "nj"}, {u'\u0B9F', "d"},
    {u'\u0BA3', "N"}, {u'\u0BA4', "t"},  {u'\u0BA8', "n"}, {u'\u0BA9', "2"},  {u'\u0BAA', "p"},
    {u'\u0BAE', "m"}, {u'\u0BAF', "y"},  {u'\u0BB0', "r"}, {u'\u0BB1', "R"},  {u'\u0BB2', "l"},
    {u'\u0BB3', "L"}, {u'\u0BB4', "z"},  {u'\u0BB5', "v"}};
constexpr char16_t kVirama = u'\u0BCD';

// One letter of Tamil script: a vowel, or a consonant with its vowel sign,
// its virama or the inherent a. The two-part signs come decomposed.
size_t TamilSyllable(std::u16string_view rest, Text& out) {
  const char16_t c = rest[0];
  if (const char* v = Find(kVowels, c)) {
    out += v;
    return 1;
  }
  const char* k = Find(kConsonants, c);
  if (!k) return 0;
  out += k;
  const char16_t n = rest.size() > 1 ? rest[1] : 0;
  const char16_t n2 = rest.size() > 2 ? rest[2] : 0;
  if (n == kVirama) return 2;
  if ((n == u'\u0BC6' || n == u'\u0BC7') && n2 == u'\u0BBE') {
    out += n == u'\u0BC6' ? "o" : "oo";
    return 3;
  }
  if (n == u'\u0BC6' && n2 == u'\u0BD7') {
    out += "au";
    return 3;
  }
  if (const char* sign = Find(kSigns, n)) {
    out += sign;
    return 2;
  }
  out += 'a';
  return 1;
}

}  // namespace

const TypingTable kTamil{kRows, "its transcription or Tamil script: \"padi\" or \"படி\"",
                         &TamilSyllable};

}  // namespace tamlor::typing
