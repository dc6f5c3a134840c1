// Form helpers the Dutch and Afrikaans modules share: the separable prefix
// moved behind the form, and the "ge" put inside a prefixed participle.
#pragma once

#include <string_view>

#include "kernel/pstring.h"
#include "kernel/tamlor_strings.h"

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

}  // namespace tamlor::west_germanic
