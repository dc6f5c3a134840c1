// Reference paradigms written from a language's grammars, compared cell by
// cell with the engine's forms: a file of verb<TAB>code<TAB>forms lines (UTF-8,
// "#" comments). Our forms are compared with their markers removed and the
// alternatives marked not in use ("_") left out. A line starting with "~" is
// a form the grammars give where our rules give another (each named in the
// module's notes); the check expects it still to differ, so that a mended
// rule shows up as a line to update.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tamlor {

// Forms without the given markers (by default "*", "+" and "½") and without
// the alternatives "_".
inline std::string PlainForms(const std::string& forms,
                              std::initializer_list<std::string_view> markers = {"*", "+",
                                                                                 "\xC2\xBD"}) {
  std::string out;
  size_t start = 0;
  while (start < forms.size()) {
    size_t slash = forms.find('/', start);
    if (slash == std::string::npos) slash = forms.size();
    const std::string person = forms.substr(start, slash - start);
    std::string kept;
    size_t a = 0;
    while (a <= person.size()) {
      size_t semi = person.find(';', a);
      if (semi == std::string::npos) semi = person.size();
      const std::string alt = person.substr(a, semi - a);
      if (!alt.empty() && alt.find('_') == std::string::npos) {
        std::string clean;
        for (size_t i = 0; i < alt.size();) {
          size_t skip = 0;
          for (std::string_view m : markers)
            if (alt.compare(i, m.size(), m) == 0) skip = m.size();
          if (skip == 0)
            clean += alt[i++];
          else
            i += skip;
        }
        kept += (kept.empty() ? "" : ";") + clean;
      }
      a = semi + 1;
    }
    out += kept + "/";
    start = slash + 1;
  }
  return out;
}

// Compares each line of the file with plain(forms(verb, code)); returns the
// number of lines read.
inline int CompareWithReferenceTable(
    const std::string& path, const std::function<std::string(const std::string&, int)>& forms,
    const std::function<std::string(const std::string&)>& plain = [](const std::string& f) {
      return PlainForms(f);
    }) {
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
      ADD_FAILURE() << path << ": not verb<TAB>code<TAB>forms: " << line;
      continue;
    }
    const std::string verb = line.substr(0, tab1);
    const int code = std::stoi(line.substr(tab1 + 1, tab2 - tab1 - 1));
    const std::string ours = plain(forms(verb, code));
    if (differs)
      EXPECT_NE(ours, line.substr(tab2 + 1))
          << path << ": " << verb << " " << code << " now agrees, drop the ~";
    else
      EXPECT_EQ(ours, line.substr(tab2 + 1)) << path << ": " << verb << " " << code;
    ++rows;
  }
  return rows;
}

#ifdef TAMLOR_LANGUAGES_DIR
// The same for the table a language folder keeps beside its module
// (languages/<family>/<language>/reference.tsv), the folder given as
// "romance/latin".
inline int CheckReferenceTable(
    std::string_view folder, const std::function<std::string(const std::string&, int)>& forms,
    const std::function<std::string(const std::string&)>& plain = [](const std::string& f) {
      return PlainForms(f);
    }) {
  return CompareWithReferenceTable(
      (std::filesystem::path(TAMLOR_LANGUAGES_DIR) / folder / "reference.tsv").string(), forms,
      plain);
}
#endif

}  // namespace tamlor
