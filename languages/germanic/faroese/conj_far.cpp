/*
 * Fixes the shared verb-list lookup to Faroese and turns any model outside 0 to 255 into 0,
 * meaning no model.
 */
#include "languages/germanic/faroese/conj_far.h"

#include "kernel/endings.h"
#include "kernel/rule_tables.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Conj_far {

int LookUpVerb(std::string_view word, Text& rule, bool& found) {
  const int model = common::LookUpListedVerb(kLanguage, word, "", rule, found);
  return model < 0 || model > 255 ? 0 : model;
}

}  // namespace tamlor::Conj_far
