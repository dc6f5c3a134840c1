/*
 * Supplies the verb analysis with a model and a class, then joins stems to the endings that the
 * model's rows select; the functions share no state.
 */
#include "languages/romance/rhaeto_romanic/conj_rha.h"

#include "kernel/endings.h"
#include "kernel/letters.h"
#include "kernel/rule_tables.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Conj_rha {

int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found) {
  return common::LookUpListedVerb(languageId, word, "", rule, found);
}

Text JoinEnding(std::string_view stem, std::string_view ending, int verbClass) {
  // The empty checks must come first, as front() and back() need a character. In class 1 "mang"
  // and "ein" give "mang+hein"; in class 2 they give "mangein".
  if (verbClass == 1 && !stem.empty() && !ending.empty() &&
      (ending.front() == 'e' || ending.front() == 'i') &&
      (stem.back() == 'c' || stem.back() == 'g'))
    return Text(stem) + "+h" + Text(ending);
  return Text(stem) + Text(ending);
}

// Class 3 is not returned here, and AnalyseVerb lets a model's 0j item override the result. With
// class 0, Infinitive adds no ending back to the shortened stem.
int InfinitiveClass(std::string_view infinitive) {
  if (EndsWith(infinitive, "ar")) return 1;
  if (EndsWith(infinitive, "er")) return 2;
  if (EndsWith(infinitive, "ir")) return 4;
  return 0;
}

}  // namespace tamlor::Conj_rha
