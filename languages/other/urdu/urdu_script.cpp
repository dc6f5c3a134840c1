/*
 * Turns romanised text into Urdu letters in one pass. UrduScript copies separators and hands each
 * run between them to Word, which reads it from the left against the vowel and consonant tables
 * and appends to the shared output. A vowel's letters depend on its place in the run, so a run
 * must reach Word whole.
 */
#include "languages/other/urdu/urdu_script.h"

#include <string_view>

namespace tamlor::Taiv_urd {

namespace {

struct Letter {
  std::string_view spelling;
  std::u16string_view urdu;
};

// Longest spelling first where one begins another.
constexpr Letter kConsonants[] = {
    {"Tw", u"ٹھ"}, {"Dw", u"ڈھ"}, {"Rw", u"ڑھ"},  {"tw", u"ٹ"}, {"dw", u"ڈ"}, {"rw", u"ڑ"},
    {"nw", u"ن"},  {"kh", u"خ"},  {"gh", u"غ"},   {"sh", u"ش"}, {"zh", u"ژ"}, {"b", u"ب"},
    {"B", u"بھ"},  {"p", u"پ"},   {"P", u"پھ"},   {"t", u"ت"},  {"T", u"تھ"}, {"d", u"د"},
    {"D", u"دھ"},  {"c", u"چ"},   {"C", u"چھ"},   {"j", u"ج"},  {"J", u"جھ"}, {"k", u"ک"},
    {"K", u"کھ"},  {"g", u"گ"},   {"G", u"گھ"},   {"q", u"ق"},  {"x", u"خ"},  {"f", u"ف"},
    {"h", u"ہ"},   {"s", u"س"},   {"S", u"ش"},    {"z", u"ز"},  {"r", u"ر"},  {"R", u"ڑھ"},
    {"m", u"م"},   {"n", u"ن"},   {"\xF1", u"ن"}, {"l", u"ل"},  {"L", u"ل"},  {"v", u"و"},
    {"w", u"و"},   {"y", u"ی"},
};

// A vowel by place: after a consonant inside the word, at the end of the
// word, at its start, and after another vowel.
struct Vowel {
  std::string_view spelling;
  std::u16string_view inside, last, first, afterVowel;
};
// Two-letter spellings must stand before the single letter they begin with: with "a" ahead of
// "aa", a long vowel would be read as two short ones. An empty inside field means that the vowel
// is not written there.
constexpr Vowel kVowels[] = {
    {"aa", u"ا", u"ا", u"آ", u"ا"},  {"ii", u"ی", u"ی", u"ای", u"ئی"},
    {"uu", u"و", u"و", u"او", u"و"}, {"ee", u"ی", u"ے", u"ای", u"ئے"},
    {"oo", u"و", u"و", u"او", u"و"}, {"ai", u"ی", u"ے", u"ای", u"ئے"},
    {"au", u"و", u"و", u"او", u"و"}, {"a", u"", u"ہ", u"ا", u"ا"},
    {"i", u"", u"ی", u"ا", u"ئ"},    {"u", u"", u"و", u"ا", u"و"},
    {"e", u"ی", u"ے", u"ای", u"ئے"}, {"o", u"و", u"و", u"او", u"و"},
    {"A", u"ا", u"ا", u"آ", u"ا"},   {"I", u"ی", u"ی", u"ای", u"ئی"},
    {"U", u"و", u"و", u"او", u"و"},  {"E", u"ی", u"ے", u"ای", u"ئے"},
};

bool Separator(char c) {
  return c == ' ' || c == ';' || c == '*' || c == '+' || c == '_' || c == '\xBD' || c == '-';
}

// The first row that matches wins, so table order decides between overlapping spellings. The index
// must not exceed the word's length, or substr throws.
template <typename Row, size_t N>
const Row* At(const Row (&table)[N], std::string_view word, size_t i) {
  for (const Row& row : table)
    if (word.substr(i, row.spelling.size()) == row.spelling) return &row;
  return nullptr;
}

// Example: "bolnaa" gives ب, و for the inner o, ل, ن and ا for the final aa.
void Word(std::string_view w, std::u16string& out) {
  size_t i = 0;
  bool afterVowel = false;
  while (i < w.size()) {
    // In "huaa" the u is written as و because a vowel follows it, though a short u between
    // consonants is left out.
    if (const Vowel* v = At(kVowels, w, i)) {
      const size_t start = i;
      i += v->spelling.size();
      // An N right after a vowel is taken together with it, so that the vowel can still count as
      // the last sound of the word.
      const bool nasal = i < w.size() && w[i] == 'N';
      if (nasal) ++i;
      // Measured after the N is consumed. In "maiN" the vowel is last but nasal, so it takes its
      // inside form ی, and the N becomes ں.
      const bool last = i == w.size();
      if (start == 0)
        out += v->first;
      else if (afterVowel)
        out += v->afterVowel;
      else if (v->spelling == "u" && !last && At(kVowels, w, i))
        out += u"و";  // u before a vowel is written
      else
        out += last && !nasal ? v->last : v->inside;
      if (nasal) out += last ? u"ں" : u"ن";
      afterVowel = true;
      continue;
    }
    if (const Letter* k = At(kConsonants, w, i)) {
      out += k->urdu;
      i += k->spelling.size();
    } else if (w[i] == 'N') {
      // Reached by an N that no vowel has just consumed, such as one after a consonant.
      out += i + 1 == w.size() ? u"ں" : u"ن";
      ++i;
    } else {
      // An unknown byte passes through with its own value; the step through unsigned char keeps
      // bytes above 0x7F from being sign-extended.
      out += static_cast<char16_t>(static_cast<unsigned char>(w[i]));
      ++i;
    }
    afterVowel = false;
  }
}

}  // namespace

std::u16string UrduScript(std::string_view text) {
  std::u16string out;
  size_t i = 0;
  while (i < text.size()) {
    if (Separator(text[i])) {
      out +=
          static_cast<char16_t>(static_cast<unsigned char>(text[i]) == 0xBD ? u'\u00BD' : text[i]);
      ++i;
      continue;
    }
    // The character at i is no separator here, so the run has at least one character and the outer
    // loop always advances.
    size_t end = i;
    while (end < text.size() && !Separator(text[end])) ++end;
    Word(text.substr(i, end - i), out);
    i = end;
  }
  return out;
}

}  // namespace tamlor::Taiv_urd
