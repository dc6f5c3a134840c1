// What the tense routines share to read their rule items and to hold
// the persons of a tense: the presence of an item, the {x>y} substitution of
// an item, the value of a person in a list "f1,...,f6," and the six persons
// joined into a forms string; the present stem items, each changing some
// persons of the indicative and of the subjunctive built side by side.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "kernel/module_toolkit.h"

namespace tamlor::common {

// The six persons of a tense, numbered 1..6 (index 0 unused).
using Persons = std::array<Text, 7>;

// True when an item of the rule begins with the tag.
inline bool HasItem(std::string_view tag, const Text& rule) {
  return GetRuleTagNumber(tag, rule) >= 0;
}

// x -> y of the item `tag`; false when the rule lacks it.
struct Substitution {
  Text from, to;
  bool Read(std::string_view tag, const Text& rule) {
    return GetRuleTagSubstitution(tag, rule, from, to);
  }
  Text Apply(std::string_view text) const { return ReplaceLast(text, from, to); }
};

// Value n (1-6) of a list "f1,f2,...,f6,".
inline Text ListValue(std::string_view list, int person) { return FieldOf(person - 1, ",", list); }

// The six persons, each followed by "/".
inline Text JoinPersons(const Persons& persons) {
  return ::tamlor::JoinPersons(std::span(persons).subspan(1));
}

// The infinitive item of a form: the verb's "0a" {x>y} applied to it and its
// "0b" {>t} added as an alternative, followed by "/".
inline Text InfinitiveWithItems(Text form, const Text& verbRule) {
  Substitution s;
  if (s.Read("0a", verbRule)) form = s.Apply(form);
  if (s.Read("0b", verbRule)) form += ";" + s.to;
  return form + "/";
}

// Every person set to the same text.
inline Persons AllPersons(const Text& text) {
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = text;
  return p;
}

// The whole tense of a full-forms item {x>t1/t2/.../t6/}: person n holds, for
// each alternative t of value n, the stem with x -> t.
inline void FullForms(const Text& stem, const Substitution& s, Persons& p) {
  for (int n = 1; n <= 6; ++n) {
    const Text value = GetSlashItem(s.to, n);
    Text form;
    for (int k = 1; k <= CountAlternatives(value); ++k) {
      if (k > 1) form += ";";
      form += ReplaceLast(stem, s.from, GetAlternative(value, k));
    }
    p[n] = form;
  }
}

// The present indicative and subjunctive, built side by side.
struct PresentForms {
  Persons ind;
  Persons sub;
};

// A present stem item and the persons it changes: digits of the indicative
// and of the subjunctive persons.
struct StemItem {
  std::string_view tag;
  std::string_view indicative;
  std::string_view subjunctive;
};

// Each item of the rule, in the order of the list, applied as x -> y to the
// persons it names.
template <std::size_t N>
void ApplyStemItems(const Text& rule, const StemItem (&items)[N], PresentForms& f) {
  Substitution s;
  for (const StemItem& item : items) {
    if (!s.Read(item.tag, rule)) continue;
    for (char p : item.indicative) f.ind[p - '0'] = s.Apply(f.ind[p - '0']);
    for (char p : item.subjunctive) f.sub[p - '0'] = s.Apply(f.sub[p - '0']);
  }
}

}  // namespace tamlor::common
