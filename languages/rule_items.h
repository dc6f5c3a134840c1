// What the tense routines of the language modules share: the six person forms
// of a tense and their forms string, and the reading of a rule's items.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "kernel/pstring.h"
#include "kernel/tamlor_strings.h"

namespace tamlor::rule_items {

// The six persons of a tense, numbered 1..6 (index 0 unused).
using Persons = std::array<Text, 7>;

// The forms string of six persons, each followed by "/".
inline Text JoinPersons(const Persons& persons) {
  Text joined;
  for (int person = 1; person <= 6; ++person) joined += persons[person] + "/";
  return joined;
}

// True when an item of the rule begins with the tag.
inline bool HasItem(std::string_view tag, std::string_view rule) {
  return GetRuleTagNumber(tag, rule) >= 0;
}

// The braced substitution {x>y} of an item: Read finds it (false when the
// rule lacks the item), Apply replaces the last x of a text by y (an empty x
// appends y).
struct Substitution {
  Text from, to;
  bool Read(std::string_view tag, const Text& rule) {
    return GetRuleTagSubstitution(tag, rule, from, to);
  }
  Text Apply(std::string_view text) const { return ReplaceLast(text, from, to); }
  // Apply on each of the listed persons.
  void ApplyTo(Persons& persons, std::initializer_list<int> which) const {
    for (int n : which) persons[n] = Apply(persons[n]);
  }
};

}  // namespace tamlor::rule_items
