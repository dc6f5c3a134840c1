#include "languages/germanic/gothic/conj_got.h"

#include "kernel/endings.h"
#include "kernel/rule_tables.h"
#include "languages/common/verb_lookup.h"
#include "languages/germanic/old_english/conj_oen.h"

namespace tamlor::Conj_got {

int LookUpVerb(std::string_view word, Text& rule, bool& found) {
  return common::LookUpListedVerb(kLanguage, word, "", rule, found);
}

// The same expansion as Old English's: the first bracket pair of each
// alternative, long form first.
Text ExpandOptionalLetters(std::string_view forms) {
  return Conj_oen::ExpandOptionalLetters(forms);
}

}  // namespace tamlor::Conj_got
