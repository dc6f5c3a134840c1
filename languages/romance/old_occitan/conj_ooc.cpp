/*
 * Spells Old Occitan forms and sorts verbs by their ending. InfinitiveClass reads the last two
 * letters and yields class numbers of the kind JoinEnding takes to choose its spelling changes;
 * PlainVowel strips an accent, and LookUpVerb passes the reflexive prefix to the shared verb-list
 * search.
 */
#include "languages/romance/old_occitan/conj_ooc.h"

#include "kernel/endings.h"
#include "kernel/letters.h"
#include "kernel/rule_tables.h"
#include "kernel/tamlor_strings.h"
#include "languages/common/code_page.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Conj_ooc {

namespace {

constexpr std::string_view kVowels =
    "@aáàâåäoóòôöuúùûüyÿ"
    "eéèêëiíìîï"_cp;
// Must stay a subset of kVowels, because JoinEnding tests that list first and would ignore a
// letter found only here.
constexpr std::string_view kFrontVowels = "eéèêëiíìîï"_cp;

bool IsIn(std::string_view letters, char c) { return letters.find(c) != std::string_view::npos; }

}  // namespace

int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found) {
  return common::LookUpListedVerb(languageId, word, "se ", rule, found);
}

Text JoinEnding(std::string_view stemIn, std::string_view endingIn, int verbClass) {
  Text stem(stemIn);
  Text ending(endingIn);
  // back() and front() need text to read, so an empty stem and an empty ending are settled before
  // the vowel tests.
  if (stem.empty()) return ending;
  const char c = stem.back();
  const Text body = stem.substr(0, stem.size() - 1);
  if (ending.empty()) {
    switch (c) {
      case 'd': return body + "t+";
      case 'j': return body + "i+";
      case 'z': return body + "s+";
      default: return stem;
    }
  }
  const char e = ending.front();
  if (IsIn(kVowels, e)) {
    const bool front = IsIn(kFrontVowels, e);
    // For example, pag + ém in class 1 gives pag+uém, and fac + a in class 3 gives +faça, with the
    // mark before the whole stem.
    if (verbClass == 1 && front) {
      switch (c) {
        case 'c': stem = body + "qu+"; break;
        case 'g': stem += "+u"; break;
        case 'j': stem = body + "g+"; break;
        case U'ç'_cp: stem = body + "c+"; break;
        default: break;
      }
    } else if (verbClass >= 2 && verbClass <= 4 && !front) {
      if (c == 'c')
        stem = "+" + body + "ç"_cp;
      else if (c == 'g')
        stem = "+" + body + "j";
    }
  }
  // c is still the original last letter, and the changes above leave i and z alone: auzi + ir
  // gives auz+ir, plaz + z gives plaz+.
  if (c == 'i' && (e == 'i' || e == U'í'_cp))
    stem = body + "+";
  else if (c == 'z' && e == 'z')
    ending[0] = '+';
  return stem + ending;
}

Text PlainVowel(std::string_view text, char vowel) {
  char plain = 0;
  switch (vowel) {
    case U'à'_cp:
    case U'á'_cp: plain = 'a'; break;
    case U'è'_cp:
    case U'é'_cp: plain = 'e'; break;
    case U'ì'_cp:
    case U'í'_cp: plain = 'i'; break;
    case U'ò'_cp:
    case U'ó'_cp: plain = 'o'; break;
    case U'ù'_cp:
    case U'ú'_cp: plain = 'u'; break;
    default: return Text(text);
  }
  return ReplaceLast(text, Text(1, vowel), Text(1, plain));
}

int InfinitiveClass(std::string_view infinitive) {
  if (EndsWith(infinitive, "ar")) return 1;
  if (EndsWith(infinitive, "ir")) return 2;
  if (EndsWith(infinitive, "er")) return 3;
  if (EndsWith(infinitive, "re")) return 4;
  return 0;
}

}  // namespace tamlor::Conj_ooc
