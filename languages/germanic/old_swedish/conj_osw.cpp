#include "languages/germanic/old_swedish/conj_osw.h"

#include "kernel/endings.h"
#include "kernel/rule_tables.h"
#include "languages/common/verb_lookup.h"
#include "languages/germanic/old_english/conj_oen.h"

namespace tamlor::Conj_osw {

int LookUpVerb(std::string_view word, Text& rule, bool& found) {
  return common::LookUpListedVerb(kLanguage, word, "", rule, found);
}

// The two historic modules spell out optional letters in one way.
Text ExpandOptionalLetters(std::string_view forms) {
  return Conj_oen::ExpandOptionalLetters(forms);
}

}  // namespace tamlor::Conj_osw
