// How Hindi is typed: Devanagari, the transcription the page shows (ā ī ū,
// kh gh ch jh th dh ph bh, ṭ ḍ ṇ ṛ ṣ, a tilde for nasal vowels) or the notation
// of the verb list (aa ii uu, K G C J T D P B, tw dw nw rw, S, N).
#include <string_view>

#include "languages/common/code_page.h"
#include "languages/typing_tables.h"

namespace tamlor::typing {

namespace {

constexpr TypedSpelling kRows[] = {
    {"ṭh", "Tw"}, {"ḍh", "Dw"}, {"ṛh", "Rw"}, {"ṭ", "tw"},     {"ḍ", "dw"}, {"ṇ", "nw"},
    {"ṛ", "rw"},  {"ṣ", "S"},   {"kh", "K"},  {"gh", "G"},     {"ch", "C"}, {"jh", "J"},
    {"th", "T"},  {"dh", "D"},  {"ph", "P"},  {"bh", "B"},     {"ā", "aa"}, {"ī", "ii"},
    {"ū", "uu"},  {"ē", "ee"},  {"ō", "o"},   {"\u0303", "N"},
};

constexpr ScriptLetter kVowels[] = {
    {u'\u0905', "a"},  {u'\u0906', "aa"}, {u'\u0907', "i"},  {u'\u0908', "ii"}, {u'\u0909', "u"},
    {u'\u090A', "uu"}, {u'\u090F', "e"},  {u'\u0910', "ai"}, {u'\u0913', "o"},  {u'\u0914', "au"}};
constexpr ScriptLetter kSigns[] = {{u'\u093E', "aa"}, {u'\u093F', "i"},  {u'\u0940', "ii"},
                                   {u'\u0941', "u"},  {u'\u0942', "uu"}, {u'\u0947', "e"},
                                   {u'\u0948', "ai"}, {u'\u094B', "o"},  {u'\u094C', "au"}};
constexpr ScriptLetter kConsonants[] = {
    {u'\u0915', "k"},  {u'\u0916', "K"},  {u'\u0917', "g"},  {u'\u0918', "G"},  {u'\u0919', "N"},
    {u'\u091A', "c"},  {u'\u091B', "C"},  {u'\u091C', "j"},  {u'\u091D', "J"},  {u'\u091E', "ñ"_cp},
    {u'\u091F', "tw"}, {u'\u0920', "Tw"}, {u'\u0921', "dw"}, {u'\u0922', "Dw"}, {u'\u0923', "nw"},
    {u'\u0924', "t"},  {u'\u0925', "T"},  {u'\u0926', "d"},  {u'\u0927', "D"},  {u'\u0928', "n"},
    {u'\u092A', "p"},  {u'\u092B', "P"},  {u'\u092C', "b"},  {u'\u092D', "B"},  {u'\u092E', "m"},
    {u'\u092F', "y"},  {u'\u0930', "r"},  {u'\u0932', "l"},  {u'\u0935', "v"},  {u'\u0936', "sh"},
    {u'\u0937', "S"},  {u'\u0938', "s"},  {u'\u0939', "h"}};
// The letters of Persian and Arabic words and the flaps: consonant and nukta.
constexpr ScriptLetter kNuktaConsonants[] = {{u'\u0915', "q"}, {u'\u0916', "x"}, {u'\u0917', "g"},
                                             {u'\u091C', "z"}, {u'\u092B', "f"}, {u'\u0921', "rw"},
                                             {u'\u0922', "Rw"}};
constexpr char16_t kNukta = u'\u093C', kVirama = u'\u094D';
// The inherent vowel until the word is whole: kept or dropped by DropSchwas.
constexpr char kSchwa = '\x01';

size_t Syllable(std::u16string_view rest, Text& out) {
  const char16_t c = rest[0];
  if (c == u'\u0902' || c == u'\u0901') {  // anusvara, candrabindu
    out += 'N';
    return 1;
  }
  if (const char* v = Find(kVowels, c)) {
    out += v;
    return 1;
  }
  size_t took = 1;
  const char* k = nullptr;
  if (rest.size() > 1 && rest[1] == kNukta) {
    k = Find(kNuktaConsonants, c);
    took = 2;
  }
  if (!k) {
    k = Find(kConsonants, c);
    took = 1;
  }
  if (!k) return 0;
  out += k;
  const char16_t n = took < rest.size() ? rest[took] : 0;
  if (n == kVirama) return took + 1;
  if (const char* sign = Find(kSigns, n)) {
    out += sign;
    return took + 1;
  }
  out += kSchwa;
  return took;
}

bool IsVowel(char c) {
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == kSchwa;
}
bool IsLetter(char c) { return c != ' ' && c != '-'; }

// One consonant: a letter, or one with the w of the retroflex ones or the h
// of sh.
bool OneConsonant(std::string_view s) {
  return s.size() == 1 || (s.size() == 2 && (s[1] == 'w' || s == "sh"));
}

// Devanagari leaves the inherent vowel unwritten where it is not spoken: at
// the end of a word and between a single consonant after a vowel and a single
// consonant before one (karanaa is karnaa, samajhanaa samajhnaa).
void DropSchwas(Text& word) {
  for (size_t k = word.size(); k-- > 0;) {
    if (word[k] != kSchwa) continue;
    const bool last = k + 1 == word.size() || !IsLetter(word[k + 1]);
    bool drop = last;
    if (!drop && word[k + 1] != 'N') {
      size_t left = k;
      while (left > 0 && IsLetter(word[left - 1]) && !IsVowel(word[left - 1])) --left;
      size_t right = k + 1;
      while (right < word.size() && IsLetter(word[right]) && !IsVowel(word[right])) ++right;
      drop = left > 0 && IsVowel(word[left - 1]) && OneConsonant(word.substr(left, k - left)) &&
             right < word.size() && IsVowel(word[right]) &&
             OneConsonant(word.substr(k + 1, right - k - 1));
    }
    if (drop)
      word.erase(k, 1);
    else
      word[k] = 'a';
  }
}

}  // namespace

const TypingTable kHindi{kRows,
                         "Devanagari or its transcription: \"करना\", \"karnā\" or \"karnaa\"",
                         &Syllable, &DropSchwas};

}  // namespace tamlor::typing
