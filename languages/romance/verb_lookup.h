// The verb-list lookup every Romance module makes in the same way.
#pragma once

#include <string_view>

#include "kernel/pstring.h"
#include "kernel/verb_tamlor4.h"

namespace tamlor::romance {

// The model of an infinitive (or of its reflexive spelling with `particle`):
// the word cut to the short length a record keeps, the verb's own rule cut to
// a rule's length; found tells whether the list has the verb.
inline int LookUpListedVerb(int languageId, std::string_view word, std::string_view particle, Text& rule,
                            bool& found) {
  Text ownRule;
  bool listed = false;
  const int model = ::tamlor::LookUpVerb(languageId, Short30(word), Text(particle), listed, ownRule);
  rule = Cut(ownRule, kRuleLen);
  found = listed;
  return model;
}

}  // namespace tamlor::romance
