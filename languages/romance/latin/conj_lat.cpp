/*
 * Finds the conjugation class and model of a Latin word and assembles its forms from stem, ending
 * and stress mark.
 */
#include "languages/romance/latin/conj_lat.h"

#include "kernel/endings.h"
#include "kernel/letters.h"
#include "kernel/module_toolkit.h"
#include "kernel/rule_tables.h"
#include "kernel/verb_db.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Conj_lat {

namespace {

struct EndingEntry {
  std::string_view ending;
  int verbClass;
};
// Tested in this order: the first ending the word has decides.
constexpr EndingEntry kClassEndings[] = {{"eor", 2}, {"ior", 4}, {"or", 1},
                                         {"io", 4},  {"eo", 2},  {"o", 1}};

}  // namespace

// Scans from the end, so "leg" becomes l"eg.
Text MarkStress(std::string_view text) {
  for (size_t i = text.size(); i-- > 0;)
    if (IsVowel(text[i])) return Text(text.substr(0, i)) + "\"" + Text(text.substr(i));
  return Text(text);
}

Text JoinStem(std::string_view stem, std::string_view ending) { return Text(stem) + Text(ending); }

int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found) {
  return common::LookUpListedVerb(languageId, word, "se ", rule, found);
}

// Takes the first matching ending: "audio" stops at "io" and gives 4, "laudo" falls through to "o"
// and gives 1. Class 3 never comes from here; AnalyseVerb sets it from the model.
int ConjugationClass(std::string_view word) {
  for (const EndingEntry& entry : kClassEndings)
    if (EndsWith(word, entry.ending)) return entry.verbClass;
  return 0;
}

}  // namespace tamlor::Conj_lat
