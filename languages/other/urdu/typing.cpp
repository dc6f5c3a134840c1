// How Urdu is typed: Urdu letters, the transcription the page shows, or the
// notation of the verb list (the Hindi rows). Urdu letters leave the short
// vowels unwritten: a listed verb is found as the page writes it, another
// word gets its consonants and long vowels only.
#include "languages/common/code_page.h"
#include "languages/typing_tables.h"

namespace tamlor::typing {

namespace {

constexpr TypedSpelling kRows[] = {
    {"ṭh", "Tw"},
    {"ḍh", "Dw"},
    {"ṛh", "Rw"},
    {"ṭ", "tw"},
    {"ḍ", "dw"},
    {"ṇ", "nw"},
    {"ṛ", "rw"},
    {"ṣ", "S"},
    {"kh", "K"},
    {"gh", "G"},
    {"ch", "C"},
    {"jh", "J"},
    {"th", "T"},
    {"dh", "D"},
    {"ph", "P"},
    {"bh", "B"},
    {"ā", "aa"},
    {"ī", "ii"},
    {"ū", "uu"},
    {"ē", "ee"},
    {"ō", "o"},
    {"\u0303", "N"},
    // Urdu letters; the aspirates with do-chashmi he.
    {"ٹھ", "Tw"},
    {"ڈھ", "Dw"},
    {"ڑھ", "Rw"},
    {"بھ", "B"},
    {"پھ", "P"},
    {"تھ", "T"},
    {"دھ", "D"},
    {"چھ", "C"},
    {"جھ", "J"},
    {"کھ", "K"},
    {"گھ", "G"},
    {"آ", "aa"},
    {"ا", "\x02"},
    {"ب", "b"},
    {"پ", "p"},
    {"ت", "t"},
    {"ٹ", "tw"},
    {"ث", "s"},
    {"ج", "j"},
    {"چ", "c"},
    {"ح", "h"},
    {"خ", "x"},
    {"د", "d"},
    {"ڈ", "dw"},
    {"ذ", "z"},
    {"ر", "r"},
    {"ڑ", "rw"},
    {"ز", "z"},
    {"ژ", "zh"},
    {"س", "s"},
    {"ش", "sh"},
    {"ص", "s"},
    {"ض", "z"},
    {"ط", "t"},
    {"ظ", "z"},
    {"ع", ""},
    {"غ", "gh"},
    {"ف", "f"},
    {"ق", "q"},
    {"ک", "k"},
    {"ك", "k"},
    {"گ", "g"},
    {"ل", "l"},
    {"م", "m"},
    {"ن", "n"},
    {"ں", "N"},
    {"و", "\x04"},
    {"ہ", "h"},
    {"ه", "h"},
    {"ھ", "h"},
    {"ی", "\x03"},
    {"ي", "\x03"},
    {"ے", "e"},
    {"ئ", ""},
    {"ء", ""},
    {"\u064E", "a"},
    {"\u0650", "i"},
    {"\u064F", "u"},
};

// The letters written by place, marked by the rows until the word is whole.
constexpr char kAlif = '\x02', kYeh = '\x03', kWaw = '\x04';

bool Vowel(char c) {
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == kAlif || c == kYeh ||
         c == kWaw;
}

// Urdu letters that stand for a vowel or a consonant by place: alif at the
// start of a word is a short vowel (else long a), yeh between vowels is y
// (else long i), waw after a vowel is v (else o).
void ByPlace(Text& word) {
  Text out;
  for (size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    const bool start = out.empty() || out.back() == ' ';
    const bool afterVowel = !start && Vowel(out.back());
    const bool beforeVowel = i + 1 < word.size() && Vowel(word[i + 1]);
    if (c == kAlif)
      out += start ? "a" : "aa";
    else if (c == kYeh)
      out += afterVowel && beforeVowel ? "y" : "ii";
    else if (c == kWaw)
      out += afterVowel ? "v" : "o";
    else
      out += c;
  }
  word = out;
}

}  // namespace

const TypingTable kUrdu{kRows,
                        "Urdu letters or the transcription: \"بولنا\", \"bolnā\" or \"bolnaa\"",
                        nullptr, &ByPlace};

}  // namespace tamlor::typing
