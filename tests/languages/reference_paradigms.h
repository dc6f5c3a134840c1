// The reference paradigms of a language's grammars, kept as test data
// (tests/languages/<code>_reference.tsv): verb<TAB>code<TAB>forms, the forms
// as the grammars write them, without the engine's markers. Each line is
// compared with the engine's forms string of the verb and code, its markers
// "*" and "+" removed and the alternatives marked "_" (not in use) left out.
// A line starting with "~" holds the grammars' form where our rules give
// another; the check then expects the two to differ, so that a mended rule
// shows up as a line to update.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace tamlor {

// A forms string without markers and without alternatives not in use.
inline std::string PlainForms(const std::string& forms) {
  std::string out;
  std::string person;
  auto flush = [&out](const std::string& p) {
    std::string kept;
    size_t start = 0;
    while (start <= p.size()) {
      size_t end = p.find(';', start);
      if (end == std::string::npos) end = p.size();
      const std::string alt = p.substr(start, end - start);
      if (!alt.empty() && alt.find('_') == std::string::npos) {
        std::string clean;
        for (char c : alt)
          if (c != '*' && c != '+') clean += c;
        kept += (kept.empty() ? "" : ";") + clean;
      }
      start = end + 1;
    }
    out += kept + "/";
  };
  for (char c : forms) {
    if (c == '/') {
      flush(person);
      person.clear();
    } else {
      person += c;
    }
  }
  return out;
}

// Compares every line of the table with forms(verb, code); returns the
// number of lines read.
inline int CheckReferenceTable(const std::string& file,
                               const std::function<std::string(const std::string&, int)>& forms) {
  const auto path = std::filesystem::path(TAMLOR_TEST_DATA_DIR).parent_path() / file;
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::string line;
  int rows = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const bool differs = line[0] == '~';
    if (differs) line.erase(0, 1);
    const size_t tab1 = line.find('\t');
    const size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string::npos) {
      ADD_FAILURE() << file << ": not verb<TAB>code<TAB>forms: " << line;
      continue;
    }
    const std::string verb = line.substr(0, tab1);
    const int code = std::stoi(line.substr(tab1 + 1, tab2 - tab1 - 1));
    const std::string ours = PlainForms(forms(verb, code));
    if (differs)
      EXPECT_NE(ours, line.substr(tab2 + 1))
          << file << ": " << verb << " " << code << " now agrees, drop the ~";
    else
      EXPECT_EQ(ours, line.substr(tab2 + 1)) << file << ": " << verb << " " << code;
    ++rows;
  }
  return rows;
}

}  // namespace tamlor
