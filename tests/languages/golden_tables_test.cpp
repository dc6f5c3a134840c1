// The golden tables: every language folder's golden.txt
// (languages/<family>/<language>/golden.txt; golden-<id>.txt in a folder of
// several languages) lists verbs with a tense code and the forms string the
// engine must give, words that must not analyse, and the options a case needs
// (the format is described at the top of romance/spanish/golden.txt). Each
// line is one test case named after its folder and line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kernel/code_pages.h"
#include "kernel/engine.h"
#include "kernel/language_options.h"
#include "kernel/module_toolkit.h"
#include "kernel/verb_db.h"
#include "tests/common/language_folder.h"

namespace tamlor {
namespace {

// Case paths are kept relative to this root; it is joined on again to open a table or to point a
// failure at it.
const std::filesystem::path kLanguagesDir = TAMLOR_LANGUAGES_DIR;

// (section, key) -> value, as a configuration file would give them.
using OptionValues = std::map<std::pair<std::string, std::string>, std::string>;

// A case takes one of three shapes: error set, and the test fails with that text; mustNotAnalyse
// with verb alone; or verb, code and forms together. It carries its own copy of the options in
// force at its line, so cases don't depend on the order they run in.
struct GoldenCase {
  std::string file;  // "romance/spanish/golden.txt"
  int line = 0;
  std::string folder;  // "romance/spanish"
  std::string stem;    // "golden", "golden-19"
  OptionValues options;
  bool mustNotAnalyse = false;
  std::string verb;
  int code = 0;
  std::string forms;
  std::string error;  // a line the reader could not understand
};

// Prints a case as "romance/spanish/golden.txt:12" in gtest's messages.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.file << ":" << c.line; }

// "section/key=value" into options; false when the text has not that shape.
bool ParseOption(const std::string& text, OptionValues& options) {
  // The search for "=" starts at the slash, so "a/b=c=d" gives section "a", key "b" and value
  // "c=d". Section and key must not be empty, but the value may be.
  const size_t slash = text.find('/');
  const size_t equals = text.find('=', slash == std::string::npos ? 0 : slash);
  if (slash == std::string::npos || equals == std::string::npos || slash == 0 ||
      equals == slash + 1)
    return false;
  // A repeated key replaces the earlier value.
  options[{text.substr(0, slash), text.substr(slash + 1, equals - slash - 1)}] =
      text.substr(equals + 1);
  return true;
}

// The cases of one table file, named by its path below languages/.
std::vector<GoldenCase> ReadTable(const std::filesystem::path& path, const std::string& file) {
  std::vector<GoldenCase> cases;
  std::ifstream in(path);
  // Carries the state that outlives a line: the line counter and the options set so far. Each
  // line's entry starts as a copy of it.
  GoldenCase current;
  current.file = file;
  current.folder = std::filesystem::path(file).parent_path().generic_string();
  current.stem = std::filesystem::path(file).stem().string();
  std::string text;
  while (std::getline(in, text)) {
    // Counted before blank and comment lines are skipped, so the number matches the one an editor
    // shows.
    ++current.line;
    // getline leaves the "\r" of a CRLF ending, which would otherwise become part of the expected
    // forms.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.empty() || text[0] == '#') continue;
    GoldenCase entry = current;
    entry.options = current.options;
    if (text == "@defaults") {
      current.options.clear();
      continue;
    }
    if (text.rfind("@option ", 0) == 0) {
      // A malformed option becomes a failing case of its own instead of being dropped; the options
      // already in force stay as they were.
      if (!ParseOption(text.substr(8), current.options)) {
        entry.error = "an option is written \"@option section/key=value\": " + text;
        cases.push_back(entry);
      }
      continue;
    }
    if (text[0] == '!') {
      entry.mustNotAnalyse = true;
      entry.verb = text.substr(1);
      cases.push_back(entry);
      continue;
    }
    const size_t tab1 = text.find('\t');
    // With "hablar\t0\tx", tab1 is 6, tab2 is 8 and the code is the one character between. Without
    // a first tab the second is npos too, so one test of tab2 covers both.
    const size_t tab2 = tab1 == std::string::npos ? tab1 : text.find('\t', tab1 + 1);
    const std::string codeText =
        tab2 == std::string::npos ? "" : text.substr(tab1 + 1, tab2 - tab1 - 1);
    // At most three characters, digits only, means std::stoi below cannot throw or overflow.
    if (tab2 == std::string::npos || tab1 == 0 || codeText.empty() || codeText.size() > 3 ||
        codeText.find_first_not_of("0123456789") != std::string::npos) {
      entry.error =
          "not \"verb<TAB>code<TAB>forms\", \"!word\", \"@option\" or \"@defaults\": " + text;
    } else {
      entry.verb = text.substr(0, tab1);
      entry.code = std::stoi(codeText);
      // Everything after the second tab belongs to the forms, which may be empty.
      entry.forms = text.substr(tab2 + 1);
    }
    cases.push_back(entry);
  }
  return cases;
}

// A folder's golden tables: golden.txt, golden-<id>.txt.
bool IsGoldenTable(const std::filesystem::path& path) {
  const std::string stem = path.stem().string();
  return path.extension() == ".txt" && (stem == "golden" || stem.rfind("golden-", 0) == 0);
}

// The golden tables below languages/, by their path below it, sorted.
std::vector<std::string> TableFiles() {
  std::vector<std::string> files;
  std::error_code ec;
  // With the error_code overloads, a directory that cannot be opened ends the walk without an
  // exception and leaves the list empty.
  for (auto it = std::filesystem::recursive_directory_iterator(kLanguagesDir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file() && IsGoldenTable(it->path()))
      files.push_back(std::filesystem::relative(it->path(), kLanguagesDir).generic_string());
  // Directory iteration has no specified order; sorting keeps the order of the cases stable.
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<GoldenCase> ReadAllTables() {
  std::vector<GoldenCase> cases;
  for (const std::string& file : TableFiles()) {
    std::vector<GoldenCase> more = ReadTable(kLanguagesDir / file, file);
    cases.insert(cases.end(), more.begin(), more.end());
  }
  return cases;
}

const std::vector<GoldenCase>& AllCases() {
  // The tables are read once, at the first call.
  static const std::vector<GoldenCase> cases = ReadAllTables();
  return cases;
}

class GoldenTable : public ::testing::TestWithParam<GoldenCase> {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(OpenVerbDatabase(TAMLOR_OUT_DIR "/selvan8/verb.db"), 0)
        << "verb.db is built from the languages' verb lists with the rest of the tree";
  }
  // Options outlive a test, so they are reset here, even after a failed assertion, lest one line's
  // settings reach the next.
  void TearDown() override { ResetOptionsToDefaults(); }
};

TEST_P(GoldenTable, Line) {
  const GoldenCase& c = GetParam();
  // The trace gives the table's path and line, so a failure leads to the table entry and not just
  // to this shared test body.
  const std::string where = (kLanguagesDir / c.file).string();
  ::testing::ScopedTrace trace(where.c_str(), c.line, "golden table line");
  ASSERT_TRUE(c.error.empty()) << c.error;
  const int language = FolderFileLanguage(c.folder, c.stem);
  ASSERT_NE(language, 0)
      << c.file << " names no language of a registered folder (golden.txt for a folder of one "
      << "language, golden-<id>.txt for each language of a folder of several)";
  // An unset key yields nullopt, distinct from the empty string that "section/key=" sets. Options
  // are loaded before the verb is analysed.
  LoadOptions([&c](std::string_view section, std::string_view key) -> std::optional<std::string> {
    const auto found = c.options.find({std::string(section), std::string(key)});
    if (found == c.options.end()) return std::nullopt;
    return found->second;
  });
  // Tables are UTF-8 while the engine works in Windows-1252, so the verb is converted on the way
  // in and the forms on the way out.
  const Text verb = Utf8ToWin1252(c.verb);
  if (c.mustNotAnalyse) {
    EXPECT_EQ(AnalyseVerb(language, verb), 0) << c.verb << " analyses as a verb";
    return;
  }
  uint8_t found = 0;
  EXPECT_EQ(Win1252ToUtf8(GetTenseForms(language, c.code, verb, false, found)), c.forms)
      << c.verb << " code " << c.code;
}

std::string CaseName(const ::testing::TestParamInfo<GoldenCase>& info) {
  std::string name =
      info.param.folder + "_" + info.param.stem + "_line" + std::to_string(info.param.line);
  for (char& letter : name)
    if (!std::isalnum(static_cast<unsigned char>(letter))) letter = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Languages, GoldenTable, ::testing::ValuesIn(AllCases()), CaseName);

// A table without cases would otherwise pass unnoticed, as would a walk that found no files; the
// Spanish table serves as the known entry.
TEST(GoldenTables, EveryTableHoldsCasesOfARegisteredLanguage) {
  const std::vector<std::string> files = TableFiles();
  EXPECT_NE(std::find(files.begin(), files.end(), "romance/spanish/golden.txt"), files.end());
  for (const std::string& file : files) {
    EXPECT_FALSE(ReadTable(kLanguagesDir / file, file).empty()) << file;
    const std::filesystem::path path(file);
    EXPECT_NE(FolderFileLanguage(path.parent_path().generic_string(), path.stem().string()), 0)
        << file;
  }
}

TEST(GoldenTables, AFileNamesItsLanguageByItsFolder) {
  EXPECT_EQ(FolderFileLanguage("romance/spanish", "golden"), 1);
  EXPECT_EQ(FolderFileLanguage("germanic/swedish", "golden-19"), 19);
  EXPECT_EQ(FolderFileLanguage("germanic/swedish", "golden-21"), 21);
  EXPECT_EQ(FolderFileLanguage("germanic/swedish", "golden"), 0);   // two languages: which?
  EXPECT_EQ(FolderFileLanguage("romance/spanish", "golden-2"), 0);  // not the folder's
  EXPECT_EQ(FolderFileLanguage("romance/nowhere", "golden"), 0);
}

TEST(GoldenTables, LinesTheReaderCannotUnderstandFail) {
  // The process id keeps test processes running at the same time from sharing a file.
  const auto path =
      std::filesystem::temp_directory_path() / ("golden_" + std::to_string(::getpid()) + ".txt");
  // The temporary stream is closed at the end of this statement, so the text is on disk before
  // ReadTable opens it.
  std::ofstream(path) << "# comment\n\nhablar\t0\n@option voseo=1\nhablar\tx\tforms\n!casa\n";
  // Folder and stem come from the name passed here, not from the temporary path.
  const std::vector<GoldenCase> cases = ReadTable(path, "romance/spanish/golden.txt");
  std::filesystem::remove(path);
  // Six lines give four cases: the comment and the blank line give none, the other four one each.
  // It must be an ASSERT, as the indexing below relies on it.
  ASSERT_EQ(cases.size(), 4u);
  EXPECT_EQ(cases[0].line, 3);
  EXPECT_FALSE(cases[0].error.empty());
  EXPECT_EQ(cases[1].line, 4);
  EXPECT_FALSE(cases[1].error.empty());
  EXPECT_FALSE(cases[2].error.empty());
  EXPECT_TRUE(cases[3].mustNotAnalyse);
  EXPECT_EQ(cases[3].verb, "casa");
  EXPECT_EQ(cases[3].folder, "romance/spanish");
  EXPECT_EQ(cases[3].stem, "golden");
}

}  // namespace
}  // namespace tamlor
