#include "languages/germanic/faroese/conj_far.h"

#include "kernel/endings.h"
#include "kernel/rule_tables.h"
#include "languages/romance/verb_lookup.h"

namespace tamlor::Conj_far {

Text GetRule(int model) { return GetModelRule(kLanguage, static_cast<int16_t>(model)); }

Text GetEnding(int slot) { return ::tamlor::GetEnding(kLanguage, slot); }

int LookUpVerb(std::string_view word, Text& rule, bool& found) {
  const int model = romance::LookUpListedVerb(kLanguage, word, "", rule, found);
  return model < 0 || model > 255 ? 0 : model;
}

}  // namespace tamlor::Conj_far
