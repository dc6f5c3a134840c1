#include "languages/germanic/old_norse/conj_ono.h"

#include "kernel/endings.h"
#include "kernel/rule_tables.h"
#include "languages/romance/verb_lookup.h"

namespace tamlor::Conj_ono {

Text GetRule(int model) { return GetModelRule(kLanguage, static_cast<int16_t>(model)); }

Text GetEnding(int slot) { return ::tamlor::GetEnding(kLanguage, slot); }

int LookUpVerb(std::string_view word, Text& rule, bool& found) {
  return romance::LookUpListedVerb(kLanguage, word, "s", rule, found);
}

}  // namespace tamlor::Conj_ono
