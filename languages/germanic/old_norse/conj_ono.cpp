/*
 * Forwards Old Norse verb lookups to the shared verb list and returns its model number unchanged.
 */
#include "languages/germanic/old_norse/conj_ono.h"

#include "kernel/endings.h"
#include "kernel/rule_tables.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Conj_ono {

int LookUpVerb(std::string_view word, Text& rule, bool& found) {
  return common::LookUpListedVerb(kLanguage, word, "s", rule, found);
}

}  // namespace tamlor::Conj_ono
