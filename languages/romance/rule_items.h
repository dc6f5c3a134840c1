// What the Romance tense routines share to read their rule items and to hold
// the persons of a tense: the presence of an item, the {x>y} substitution of
// an item, the value of a person in a list "f1,...,f6," and the six persons
// joined into a forms string.
#pragma once

#include <array>
#include <string_view>

#include "kernel/con_triv.h"

namespace tamlor::romance {

// The six persons of a tense, numbered 1..6 (index 0 unused).
using Persons = std::array<Text, 7>;

// True when an item of the rule begins with the tag.
inline bool HasItem(std::string_view tag, const Text& rule) { return GetRuleTagNumber(tag, rule) >= 0; }

// x -> y of the item `tag`; false when the rule lacks it.
struct Substitution {
  Text from, to;
  bool Read(std::string_view tag, const Text& rule) { return GetRuleTagSubstitution(tag, rule, from, to); }
  Text Apply(std::string_view text) const { return ReplaceLast(text, from, to); }
};

// Value n (1-6) of a list "f1,f2,...,f6,".
inline Text ListValue(std::string_view list, int person) { return FieldOf(person - 1, ",", list); }

// The six persons, each followed by "/".
inline Text JoinPersons(const Persons& persons) {
  Text joined;
  for (int person = 1; person <= 6; ++person) joined += persons[person] + "/";
  return joined;
}

}  // namespace tamlor::romance
