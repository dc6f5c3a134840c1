/*
 * Joins Occitan stems to endings, finds and removes stem accents, and sorts infinitives into
 * conjugation classes. The two accent functions work as a pair: the one-letter text that the first
 * returns is what the second takes as its vowel, and an empty result passes through harmlessly as
 * "nothing to remove". Letters are handled as single Windows-1252 bytes, so accented literals go
 * through _cp before they are compared.
 */
#include "languages/romance/occitan/conj_occ.h"

#include "kernel/endings.h"
#include "kernel/letters.h"
#include "kernel/module_toolkit.h"
#include "kernel/rule_tables.h"
#include "kernel/verb_db.h"
#include "languages/common/code_page.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Conj_occ {

Text OccitanAccentVowel;

namespace {

// Infinitive endings and their classes, tested in this order.
struct ClassEnding {
  std::string_view ending;
  int verbClass;
};
// The first match wins, so "venir" must stand before "ir": otherwise a verb in -venir would get
// class 2 instead of 4. "ïr" is no case of "ir", since ï is a different byte.
constexpr ClassEnding kClassEndings[] = {{"prene", 6}, {"venir", 4}, {"ar", 1}, {"er", 4},
                                         {"ir", 2},    {"ïr"_cp, 3}, {"re", 5}};

// One byte per letter is what lets a search for any of these characters find whole letters. ï and
// ü are not in the set, so a diaeresis is neither found nor removed.
constexpr std::string_view kAccentedVowels = "áéíóúàèìòù"_cp;  // áéíóúàèìòù

}  // namespace

Text FindAccentedVowel(std::string_view text) {
  const size_t at = text.find_last_of(kAccentedVowels);
  return at == std::string_view::npos ? Text() : Text(text.substr(at, 1));
}

Text RemoveAccent(std::string_view text, std::string_view vowel) {
  // This test also guards the vowel[0] below, which needs a text of exactly one character.
  if (vowel.size() != 1 || kAccentedVowels.find(vowel[0]) == std::string_view::npos)
    return Text(text);
  // The leading :: reaches the kernel's one-character function, which this function's own name
  // would otherwise hide.
  return ReplaceLast(text, vowel, Text(1, ::tamlor::RemoveAccent(vowel[0])));
}

Text JoinStem(std::string_view stemIn, std::string_view ending, int verbClass) {
  Text stem(stemIn);
  // Spelling changes only before a vowel; the empty tests come first because front() and back()
  // need at least one character.
  if (ending.empty() || stem.empty() || !IsVowel(ending.front())) return stem + Text(ending);
  const char e = ending.front();
  const char s = stem.back();
  const bool front = IsFrontVowel(e);
  Text body = stem.substr(0, stem.size() - 1);
  // The final consonant keeps its sound before a front vowel: "toc" + "e" gives "toqu+e". For g
  // the mark comes before the added u, so "pag" + "e" gives "pag+ue".
  if ((verbClass == 1 || verbClass == 5) && front) {
    switch (s) {
      case 'c': stem = body + "qu+"; break;
      case 'g': stem += "+u"; break;
      case 'j': stem = body + "g+"; break;
      case U'ç'_cp: stem = body + "c+"; break;
      default: break;
    }
  } else if (verbClass >= 2 && verbClass <= 4 && !front) {
    // Here the mark leads the whole stem: "leg" + "a" gives "+leja". Classes outside 1 to 5 reach
    // neither branch and are joined unchanged.
    if (s == 'c')
      stem = "+" + body + "ç"_cp;
    else if (s == 'g')
      stem = "+" + body + "j";
  }
  return stem + Text(ending);
}

int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found) {
  return common::LookUpListedVerb(languageId, word, "se", rule, found);
}

int ConjugationClass(std::string_view infinitive) {
  for (const ClassEnding& entry : kClassEndings)
    if (EndsWith(infinitive, entry.ending)) return entry.verbClass;
  return 0;
}

}  // namespace tamlor::Conj_occ
