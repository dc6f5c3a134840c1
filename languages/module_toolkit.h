// What the language modules share to read the items of a rule and to build
// the six persons of a tense.
#pragma once

#include <array>
#include <string_view>

#include "kernel/pstring.h"
#include "kernel/tamlor_strings.h"
#include "kernel/verb_tamlor4.h"

namespace tamlor::module {

// The six persons of a tense, numbered 1..6 (index 0 unused).
using Persons = std::array<Text, 7>;

// True when an item of the rule begins with the tag.
inline bool HasItem(std::string_view tag, std::string_view rule) { return GetRuleTagNumber(tag, rule) >= 0; }

// x -> y of the item `tag`; Read is false when the rule lacks it.
struct Substitution {
  Text from, to;
  bool Read(std::string_view tag, const Text& rule) { return GetRuleTagSubstitution(tag, rule, from, to); }
  Text Apply(std::string_view text) const { return ReplaceLast(text, from, to); }
};

// Value n (1-6) of a list "f1,f2,...,f6,".
inline Text ListValue(std::string_view list, int person) { return FieldOf(person - 1, ",", list); }

// The persons, each followed by "/".
inline Text JoinPersons(const Persons& persons) {
  Text joined;
  for (int person = 1; person <= 6; ++person) joined += persons[person] + "/";
  return joined;
}

// The model of a listed verb (the guessed one otherwise), tried also with
// the language's reflexive particle; rule receives the entry's own rule (at
// most kRuleLen characters), found whether the verb is listed.
inline int LookUpListedVerb(int languageId, std::string_view word, std::string_view particle, Text& rule,
                            bool& found) {
  Text ownRule;
  bool listed = false;
  const int model = LookUpVerb(languageId, Short30(word), Text(particle), listed, ownRule);
  rule = Cut(ownRule, kRuleLen);
  found = listed;
  return model;
}

}  // namespace tamlor::module
