#include "languages/germanic/german/conj_ger.h"

#include "kernel/endings.h"
#include "kernel/rule_tables.h"
#include "kernel/tamlor_strings.h"
#include "languages/romance/verb_lookup.h"

namespace tamlor::Conj_ger {

Text GetRule(int model) { return GetModelRule(kLanguage, static_cast<int16_t>(model)); }

Text GetEnding(int slot) { return ::tamlor::GetEnding(kLanguage, slot); }

int LookUpVerb(std::string_view word, Text& rule, bool& found) {
  return romance::LookUpListedVerb(kLanguage, word, "", rule, found);
}

Text MovePrefixToEnd(std::string_view form, std::string_view prefix) {
  Text out;
  const int count = CountAlternatives(form);
  for (int k = 1; k <= count; ++k) {
    const Text alternative = GetAlternative(form, k);
    if (k > 1) out += ";";
    out += CopyFrom(alternative, Length(prefix) + 1) + " " + Text(prefix);
  }
  return out;
}

}  // namespace tamlor::Conj_ger
