/*
 * Joins Romanian stems to endings and sorts infinitives into classes by their ending, while
 * pronoun and verb lookups pass to the shared services with the Romanian language number or
 * particle filled in.
 */
#include "languages/romance/romanian/conj_rom.h"

#include "kernel/endings.h"
#include "kernel/letters.h"
#include "kernel/module_toolkit.h"
#include "kernel/rule_tables.h"
#include "kernel/verb_db.h"
#include "languages/common/code_page.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Conj_rom {

namespace {

struct EndingEntry {
  std::string_view ending;
  int verbClass;
};
// Compared in this order; a later match overrides an earlier one.
constexpr EndingEntry kClassEndings[] = {{"a", 1}, {"å"_cp, 1}, {"ea", 2},
                                         {"e", 3}, {"i", 4},    {"î"_cp, 5}};

}  // namespace

Text GetPronoun(int reflexive, int person) {
  return ::tamlor::GetPronoun(kLanguage, reflexive != 0, person);
}

Text JoinStem(std::string_view stem, std::string_view ending, int verbClass) {
  Text joined(stem);
  // The h keeps the hard c sound before e or i. The emptiness test must come first, because
  // front() on an empty ending is undefined.
  if (verbClass == 1 && EndsWith(joined, "c") && !ending.empty() && IsFrontVowel(ending.front()))
    joined += "+h";
  // Tested before plain "t", which would also match and leave the s unchanged.
  if (EndsWith(joined, "st") && !ending.empty() && ending.front() == 'i')
    joined = "+" + ReplaceLast(joined, "st", "St");  // insist + i: insiSti
  else if (EndsWith(joined, "t") && !ending.empty() && ending.front() == 'i')
    joined = "+" + ReplaceLast(joined, "t", "T");
  return joined + Text(ending);
}

int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found) {
  return common::LookUpListedVerb(languageId, word, "se", rule, found);
}

int VerbClass(std::string_view infinitive) {
  int verbClass = 0;
  // No early exit: "vedea" matches "a" (1), then "ea" (2), and stays 2.
  for (const EndingEntry& entry : kClassEndings)
    if (EndsWith(infinitive, entry.ending)) verbClass = entry.verbClass;
  return verbClass;
}

}  // namespace tamlor::Conj_rom
