/*
 * Looks up English verbs, tests for consonant doubling and arranges the British and American
 * alternatives of a forms string. Such a string is cut at "/" into persons and each person at ";"
 * into alternatives, which are sorted into three groups and joined again. The norm option is read
 * anew on each filtering call, so a changed setting counts from the next call.
 */
#include "languages/germanic/english/conj_eng.h"

#include <vector>

#include "kernel/letters.h"
#include "kernel/module_toolkit.h"
#include "kernel/rule_tables.h"
#include "languages/common/verb_lookup.h"
#include "languages/germanic/english/options.h"

namespace tamlor::Conj_eng {

int LookUpVerb(std::string_view word, Text& rule, bool& found) {
  return common::LookUpListedVerb(kLanguage, word, "", rule, found);
}

int CountVowels(std::string_view word) {
  int n = 0;
  for (char c : word)
    if (IsVowel(c)) ++n;
  return n;
}

// Words of three or four letters pass when they end in consonant, vowel, consonant ("stop").
// Longer ones pass only through the d, t, n test: "admit" does, "gallop" does not.
bool NeedsDoubling(std::string_view word) {
  const size_t n = word.size();
  auto vowel = [&word](size_t i) { return IsVowel(word[i]); };  // i from 0
  bool result = false;
  if (n == 2) result = vowel(0) && !vowel(1);
  if (n == 3) result = !vowel(0) && vowel(1) && !vowel(2);
  if (n == 4) result = !vowel(1) && vowel(2) && !vowel(3);
  if (n > 2) {
    const char last = word[n - 1];
    if ((last == 'd' || last == 't' || last == 'n') && vowel(n - 2) && !vowel(n - 3)) result = true;
  }
  if (n > 0) {
    const char last = word[n - 1];
    if ((last == 'a' || last == 'i' || last == 'u' || last == 'w') && CountVowels(word) == 0)
      result = false;
  }
  return result;
}

Text DoubleFinal(std::string_view text) {
  Text result(text);
  if (!text.empty()) result += Text("+") + text.back();
  return result;
}

namespace {

// Where an alternative of the kind goes under the option: first, last or not at all.
enum class Place { First, Last, Dropped };

// Norm 1 puts "(E)" first and "(U)" last, norm 2 the reverse; 0 drops "(U)", 3 and above drop
// "(E)".
Place PlaceOf(bool british, int norm) {
  if (british) return norm <= 1 ? Place::First : norm == 2 ? Place::Last : Place::Dropped;
  return norm == 0 ? Place::Dropped : norm == 1 ? Place::Last : Place::First;
}

// The alternative with a blank before its marker ("ived(U)" -> "ived (U)").
Text Spaced(const Text& alternative, size_t marker) {
  if (marker > 0 && alternative[marker - 1] == ' ') return alternative;
  return alternative.substr(0, marker) + " " + alternative.substr(marker);
}

// Unmarked alternatives stay in the middle and are never dropped: "got;gotten(U)" gives
// "got;gotten (U)" under norm 1, "gotten (U);got" under 2 and "got" under 0. If every alternative
// is dropped, the result is empty.
Text FilterPerson(const Text& person, int norm) {
  std::vector<Text> first, middle, last;
  size_t start = 0;
  while (start <= person.size()) {
    size_t end = person.find(';', start);
    if (end == Text::npos) end = person.size();
    const Text alternative = person.substr(start, end - start);
    start = end + 1;
    const size_t u = alternative.find("(U)");
    const size_t e = alternative.find("(E)");
    if (u == Text::npos && e == Text::npos) {
      middle.push_back(alternative);
      continue;
    }
    // With both markers present, the earlier one decides.
    const bool british = e != Text::npos && (u == Text::npos || e < u);
    const Text spaced = Spaced(alternative, british ? e : u);
    switch (PlaceOf(british, norm)) {
      case Place::First: first.push_back(spaced); break;
      case Place::Last: last.push_back(spaced); break;
      case Place::Dropped: break;
    }
  }
  Text joined;
  for (const auto* group : {&first, &middle, &last})
    for (const Text& alternative : *group) joined += alternative + ";";
  while (joined.find(";;") != Text::npos) joined.replace(joined.find(";;"), 2, ";");
  while (!joined.empty() && joined.front() == ';') joined.erase(0, 1);
  while (!joined.empty() && joined.back() == ';') joined.pop_back();
  return joined;
}

}  // namespace

Text ApplyNormOption(std::string_view forms) {
  const int norm = EnglishOptions().norm;
  Text result;
  size_t start = 0;
  while (start < forms.size()) {
    size_t end = forms.find('/', start);
    if (end == std::string_view::npos) end = forms.size();
    // An empty person still gets its "/", so later persons keep their places.
    result += FilterPerson(Text(forms.substr(start, end - start)), norm) + "/";
    start = end + 1;
  }
  return result;
}

}  // namespace tamlor::Conj_eng
