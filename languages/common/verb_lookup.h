// The verb-list lookup the language modules make in the same way.
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "kernel/verb_db.h"
#include "kernel/verb_record.h"
#include "languages/common/listed_verb.h"

namespace tamlor::common {

// The model of an infinitive (or of its reflexive spelling with `particle`):
// the word cut to the short length a record keeps, the verb's own rule cut to
// a rule's length; found tells whether the list has the verb.
inline int LookUpListedVerb(int languageId, std::string_view word, std::string_view particle,
                            Text& rule, bool& found) {
  Text ownRule;
  bool listed = false;
  const int model =
      ::tamlor::LookUpVerb(languageId, Short30(word), Text(particle), listed, ownRule);
  rule = Cut(ownRule, kRuleLen);
  found = listed;
  return model;
}

// The record of a language without a guesser: Model (0 for a verb the list
// lacks or an out-of-range model), Rule and FoundInDatabase from the list.
inline void ReadListedVerb(int languageId, std::string_view word, TVerbRecord& rec) {
  Text rule;
  bool found = false;
  const int model = LookUpListedVerb(languageId, word, "", rule, found);
  RecordListedVerb(model, rule, found, rec);
}

}  // namespace tamlor::common
