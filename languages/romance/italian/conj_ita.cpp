/*
 * Joins Italian stems and endings so that the spelling still shows the stem's sound, and sorts
 * infinitives into the classes that this joining depends on. The class from VerbClass decides
 * which spelling changes JoinStem may make. Pronoun and verb lookups pass straight on to shared
 * services.
 */
#include "languages/romance/italian/conj_ita.h"

#include "kernel/endings.h"
#include "kernel/letters.h"
#include "kernel/module_toolkit.h"
#include "kernel/rule_tables.h"
#include "kernel/verb_db.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Conj_ita {

namespace {

struct EndingEntry {
  std::string_view ending;
  int verbClass;
};
constexpr EndingEntry kClassEndings[] = {{"are", 1}, {"ere", 2}, {"ire", 3}, {"rre", 2}};

// One spelling change of a stem's end: the last `from` becomes `to`.
struct StemChange {
  std::string_view from;
  std::string_view to;
};
// Class 1 before e and i; the first entry that ends the stem applies.
constexpr StemChange kBeforeFrontVowel[] = {
    {"c", "ch"}, {"g", "gh"}, {"ci", "c"}, {"gi", "g"}, {"gli", "gl"}};

}  // namespace

// The leading :: reaches the kernel's function, which this one's name would otherwise hide.
Text GetPronoun(int reflexive, int person) {
  return ::tamlor::GetPronoun(kLanguage, reflexive != 0, person);
}

Text JoinStem(std::string_view stem, std::string_view ending, int verbClass) {
  const bool front = !ending.empty() && IsFrontVowel(ending.front());
  if (verbClass == 1 && front) {
    // No two entries can end the same stem, so their order is free: "cerc" + "i" gives "+cerchi",
    // "mangi" + "iamo" gives "+mangiamo".
    for (const StemChange& change : kBeforeFrontVowel)
      if (EndsWith(stem, change.from))
        return "+" + ReplaceLast(stem, change.from, change.to) + Text(ending);
  } else if ((verbClass == 2 || verbClass == 3) && !front && EndsWith(stem, "c")) {
    // An empty ending counts as not front, so it also turns c into ci.
    return "+" + ReplaceLast(stem, "c", "ci") + Text(ending);
  }
  return Text(stem) + Text(ending);
}

int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found) {
  return common::LookUpListedVerb(languageId, word, "si", rule, found);
}

// A reflexive infinitive must lose its pronoun first: "lavarsi" ends in "rsi" and gives 0.
int VerbClass(std::string_view infinitive) {
  const Text lastThree = RightStr(infinitive, 3);
  int verbClass = 0;
  for (const EndingEntry& entry : kClassEndings)
    if (lastThree == entry.ending) verbClass = entry.verbClass;
  return verbClass;
}

}  // namespace tamlor::Conj_ita
