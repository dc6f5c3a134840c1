// Form helpers the Dutch and Afrikaans modules share: the separable prefix
// moved behind the form, the "ge" put inside a prefixed participle, and the
// imperative built from the present.
#pragma once

#include <string_view>

#include "kernel/tamlor_strings.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"
#include "languages/common/rule_items.h"

namespace tamlor::west_germanic {

// Each ";"-alternative of the form without its first letters (as many as the
// prefix has, at most 30) and with a blank and the prefix behind it: "opbelt"
// and "op" give "belt op". The letters cut are not compared with the prefix.
inline Text SplitPrefix(std::string_view form, std::string_view prefix) {
  const Text p = Short30(prefix);
  const int n = Length(p);
  Text out;
  const int count = CountAlternatives(form);
  for (int k = 1; k <= count; ++k) {
    if (k > 1) out += ";";
    out += CopyFrom(GetAlternative(form, k), n + 1) + " " + p;
  }
  return out;
}

// The text with `insert` put after its first n letters.
inline Text InsertAfter(std::string_view text, int n, std::string_view insert) {
  return LeftStr(text, n) + Text(insert) + CopyFrom(text, n + 1);
}

// The imperative, second person only, from the present of the verb: the first
// person, or with the model's "5p" n person n less its last letter (a
// separable prefix, the verb's "0c", kept behind); the model's "5b" {x>y}
// applied to the stem replaces it.
inline Text ImperativeFromPresent(const TVerbRecord& rec, const Text& present,
                                  const Text& modelRule) {
  Text g = GetSlashItem(present, 1);
  const int n = GetRuleTagNumber("5p", modelRule);
  if (n > 0) {
    g = GetSlashItem(present, n);
    common::Substitution prefix;
    if (prefix.Read("0c", rec.Rule)) {
      g = ReplaceLast(g, " " + prefix.to, "");
      g = LeftStr(g, Length(g) - 1) + " " + prefix.to;
    } else {
      g = LeftStr(g, Length(g) - 1);
    }
  }
  common::Substitution s;
  const Text second = s.Read("5b", modelRule) ? s.Apply(rec.Stem) : g;
  return "/" + second + "/////";
}

}  // namespace tamlor::west_germanic
