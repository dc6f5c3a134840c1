/*
 * Fits the kernel's string helpers and the common verb lookup to the needs of the Vulgar Latin
 * routines.
 */
#include "languages/romance/vulgar_latin/conj_vla.h"

#include "kernel/endings.h"
#include "kernel/letters.h"
#include "kernel/rule_tables.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Conj_vla {

int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found) {
  return common::LookUpListedVerb(languageId, word, "", rule, found);
}

Text JoinEnding(std::string_view form, std::string_view ending) {
  return Text(form) + Text(ending);
}

// For amare this is 1; AnalyseVerb takes it as the model when the lookup gives 0 and cuts three
// letters.
int InfinitiveClass(std::string_view infinitive) {
  if (EndsWith(infinitive, "are")) return 1;
  if (EndsWith(infinitive, "ere")) return 2;
  if (EndsWith(infinitive, "ire")) return 4;
  return 0;
}

}  // namespace tamlor::Conj_vla
