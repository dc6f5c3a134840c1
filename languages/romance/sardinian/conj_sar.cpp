/*
 * Sorts Sardinian infinitives into classes and joins stems to endings so that a final c or g keeps
 * its sound in writing. The class found by InfinitiveClass during analysis is stored in the verb
 * record and later steers JoinStem, whose spelling rules depend on it. The functions keep no state
 * of their own.
 */
#include "languages/romance/sardinian/conj_sar.h"

#include "kernel/endings.h"
#include "kernel/module_toolkit.h"
#include "kernel/rule_tables.h"
#include "languages/common/code_page.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Conj_sar {

namespace {

bool IsFront(char c) {
  return c == 'e' || c == 'i' || c == U'é'_cp || c == U'è'_cp || c == U'í'_cp || c == U'ì'_cp;
}
bool IsBack(char c) { return c == 'a' || c == 'o' || c == 'u'; }

}  // namespace

int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found) {
  return common::LookUpListedVerb(languageId, word, "", rule, found);
}

// The comparison is on plain letters, so "-ére" gives 0; AnalyseVerb therefore strips accents
// before calling. A nonzero class also tells it that three letters can be cut off to leave the
// stem.
int InfinitiveClass(std::string_view infinitive) {
  if (EndsWith(infinitive, "are")) return 1;
  if (EndsWith(infinitive, "ere")) return 2;
  if (EndsWith(infinitive, "ire")) return 3;
  return 0;
}

Text JoinStem(std::string_view stemIn, std::string_view ending, int verbClass) {
  const Text stem(stemIn);
  // With an empty ending there is no first letter to test, so this return must come before
  // front(). Class 0 arrives here with empty endings and keeps its bare stem.
  if (stem.empty() || ending.empty()) return stem + Text(ending);
  const char e = ending.front();
  // The inserted h keeps c and g hard: "toc" and "es" in class 1 give "+toches".
  if (verbClass == 1 && IsFront(e) && (EndsWith(stem, "c") || EndsWith(stem, "g")))
    return "+" + stem + "h" + Text(ending);
  // The i is dropped because the front vowel already softens the consonant: "lanci" and "es" give
  // "+lances".
  if (verbClass == 1 && IsFront(e) && (EndsWith(stem, "ci") || EndsWith(stem, "gi")))
    return "+" + LeftStr(stem, Length(stem) - 1) + Text(ending);
  // The reverse of the class 1 case: before a back vowel the h is no longer needed, so "tench" and
  // "o" give "+tenco".
  if ((verbClass == 2 || verbClass == 3) && IsBack(e) &&
      (EndsWith(stem, "ch") || EndsWith(stem, "gh")))
    return "+" + LeftStr(stem, Length(stem) - 1) + Text(ending);
  if ((verbClass == 2 || verbClass == 3) && IsBack(e) &&
      (EndsWith(stem, "c") || EndsWith(stem, "g")))
    return "+" + stem + "i" + Text(ending);
  return stem + Text(ending);
}

}  // namespace tamlor::Conj_sar
