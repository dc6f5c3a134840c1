// The runic twins of the Proto-Norse and Runic Swedish codes: a code shown
// in runes gives the forms of its Latin twin with "\\" in front of every
// item, empty items included.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tamlor {

inline std::string InRunes(const std::string& forms) {
  std::string out;
  size_t start = 0;
  for (size_t slash = forms.find('/'); slash != std::string::npos; slash = forms.find('/', start)) {
    out += "\\\\" + forms.substr(start, slash - start + 1);
    start = slash + 1;
  }
  return out;
}

// Each verb, each pair {Latin code, runic code}: the runic code's forms are
// the Latin code's in runes, and the Latin code gives forms at all.
inline void ExpectRunicTwins(const std::function<std::string(const std::string&, int)>& forms,
                             const std::vector<std::string>& verbs,
                             const std::vector<std::pair<int, int>>& pairs) {
  for (const std::string& verb : verbs)
    for (const auto& [latin, runic] : pairs) {
      const std::string plain = forms(verb, latin);
      EXPECT_FALSE(plain.empty()) << verb << " " << latin;
      EXPECT_EQ(forms(verb, runic), InRunes(plain)) << verb << " " << runic;
    }
}

}  // namespace tamlor
