// What the Irish and Welsh tense routines share: seven persons (the six and
// the impersonal form), their forms string, and the rule items applied to
// some or all of them.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "languages/common/rule_items.h"

namespace tamlor::celtic {

// Persons 1 to 7 (index 0 unused).
using Persons = std::array<Text, 8>;

inline Persons AllPersons(const Text& text) {
  Persons p;
  for (int n = 1; n <= 7; ++n) p[n] = text;
  return p;
}

// The seven persons, each followed by "/".
inline Text JoinSeven(const Persons& p) {
  Text joined;
  for (int n = 1; n <= 7; ++n) joined += p[n] + "/";
  return joined;
}

// True when an item of the rule begins with the group digit.
inline bool HasGroup(char digit, const Text& rule) {
  return common::HasItem(std::string_view(&digit, 1), rule);
}

// A {a>b} item applied to the listed persons.
inline void ApplyTo(std::string_view tag, const Text& rule, Persons& p,
                    std::initializer_list<int> persons) {
  common::Substitution s;
  if (!s.Read(tag, rule)) return;
  for (const int n : persons) p[n] = s.Apply(p[n]);
}

inline void ApplyToAll(std::string_view tag, const Text& rule, Persons& p) {
  ApplyTo(tag, rule, p, {1, 2, 3, 4, 5, 6, 7});
}

// The ending group a number item names (group n: slots 7n-6 to 7n of the
// language's list, read by `ending`) appended to every person.
inline void AppendGroup(std::string_view tag, const Text& modelRule, Persons& p,
                        Text (*ending)(int slot)) {
  const int n = GetRuleTagNumber(tag, modelRule);
  if (n <= 0) return;
  for (int i = 1; i <= 7; ++i) p[i] += ending(7 * (n - 1) + i);
}

// A list item {a>v1/.../v7/}: each person with a value gains the stem with
// a -> value as an alternative (persons 1 to last).
inline void StemAlternatives(std::string_view tag, const Text& rule, const Text& stem, Persons& p,
                             int last = 7) {
  common::Substitution s;
  if (!s.Read(tag, rule)) return;
  for (int i = 1; i <= last; ++i) {
    const Text t = GetSlashItem(s.to, i);
    if (!t.empty()) p[i] += ";" + ReplaceLast(stem, s.from, t);
  }
}

// A list item {a>v1/.../v7/}: each person with a value has its last a
// replaced by the value.
inline void ChangePersons(std::string_view tag, const Text& rule, Persons& p) {
  common::Substitution s;
  if (!s.Read(tag, rule)) return;
  for (int i = 1; i <= 7; ++i) {
    const Text t = GetSlashItem(s.to, i);
    if (!t.empty()) p[i] = ReplaceLast(p[i], s.from, t);
  }
}

}  // namespace tamlor::celtic
