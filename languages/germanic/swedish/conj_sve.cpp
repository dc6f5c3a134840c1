#include "languages/germanic/swedish/conj_sve.h"

#include "kernel/rule_tables.h"
#include "kernel/tamlor_strings.h"
#include "languages/common/code_page.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Conj_sve {

namespace {

bool OneOf(char c, std::string_view letters) { return letters.find(c) != std::string_view::npos; }

constexpr std::string_view kVowels = "aeiouå"_cp;  // a e i o u å
constexpr std::string_view kConsonants = "bcdfgjklmnprstvx";
constexpr char kAe = U'ä'_cp, kOe = U'ö'_cp, kAa = U'å'_cp;  // ä ö å

// The model of a word ending in "a" by its second-last letter c2 and the
// letters before it (c3, c4; 0 where the word is shorter).
int GuessByLetterBeforeA(char c2, char c3, char c4) {
  if (OneOf(c2, "bfjklmpsvx")) {
    if (OneOf(c3, kVowels)) return 1;
    if (c3 == 'y') return c2 == 's' ? 3 : 1;
    if (c3 == kAe || c3 == kOe) return 3;
    if (c3 != 0 && OneOf(c3, kConsonants)) {
      if (c3 == c2 && (c4 == kAe || c4 == kOe)) return c2 == 'm' ? 12 : 2;
      if (c2 == 'k' && c3 == 'c' && c4 == 'y') return 3;
      return 1;
    }
    return c3 == 'w' ? 1 : 0;
  }
  if (OneOf(c2, "iouy") || c2 == kAa || c2 == kOe) return 1;
  if (c2 == 'd' || c2 == 't') {
    if (c3 == 'e' || c3 == 'y' || c3 == kOe) return c2 == 'd' ? 9 : 10;
    return c3 == 'n' ? 11 : 1;
  }
  if (c2 == 'g') return c3 == 'n' ? 2 : 1;
  if (c2 == 'n') {
    if (c3 == 'n') {
      if (c4 == kAe) return 13;
      return c4 == 'y' || c4 == kOe ? 3 : 1;
    }
    return c3 == 'y' || c3 == kOe ? 3 : 1;
  }
  if (c2 == 'r') return c3 == kAe || c3 == kOe ? 8 : 1;
  // Loans in -cha, -ea, -wla (matcha, filea, bowla) and handha are regular.
  if (c2 == 'h' || c2 == 'e') return 1;
  return 0;
}

}  // namespace

int LookUpVerb(std::string_view word, Text& rule, bool& found) {
  return common::LookUpListedVerb(kLanguage, word, "s", rule, found);
}

int GuessModel(std::string_view w) {
  const size_t n = w.size();
  if (n < 2) return 0;
  const char c1 = w[n - 1];
  // A verb of one syllable in a long vowel other than a (klä, strö, bo).
  const bool longVowel = OneOf(c1, "eoy") || c1 == kAa || c1 == kAe || c1 == kOe;
  if (n == 2) return c1 == 'a' || longVowel ? 4 : 0;
  int model = 0;
  if (longVowel) {
    model = 4;
  } else if (c1 == 'a') {
    model = GuessByLetterBeforeA(w[n - 2], w[n - 3], n >= 4 ? w[n - 4] : 0);
  }
  if (EndsWith(w, "äcka"_cp)) model = 3;
  if (EndsWith(w, "bygga")) model = 2;
  return model;
}

Text JoinStemEnding(std::string_view stemIn, std::string_view ending) {
  Text stem(stemIn);
  const size_t n = stem.size();
  if (n >= 2 && !ending.empty()) {
    const char last = stem[n - 1];
    const bool doubled = stem[n - 2] == last && OneOf(last, kConsonants);
    if (doubled && ending.front() == last) {
      stem = ReplaceLast(stem, Text(1, last), "+");
    } else {
      if (EndsWith(stem, "mm") && ending.front() == 'n') stem = ReplaceLast(stem, "m", "+");
      if (EndsWith(stem, "nn") && ending.front() == 'd') stem = ReplaceLast(stem, "n", "+");
    }
  }
  return stem + Text(ending);
}

}  // namespace tamlor::Conj_sve
