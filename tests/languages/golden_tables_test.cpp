// The golden tables: every tests/languages/<code>.txt lists verbs with a
// tense code and the forms string the engine must give, words that must not
// analyse, and the options a case needs (the format is described at the top
// of spa.txt). Each line is one test case named after its file and line.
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

#include "kernel/con_triv.h"
#include "kernel/language_tables.h"
#include "kernel/taivuta.h"
#include "kernel/unidefs.h"
#include "kernel/verb_tamlor4.h"

namespace tamlor {
namespace {

const std::filesystem::path kTableDir = std::filesystem::path(TAMLOR_TEST_DATA_DIR).parent_path();

// (section, key) -> value, as a configuration file would give them.
using OptionValues = std::map<std::pair<std::string, std::string>, std::string>;

struct GoldenCase {
  std::string file;
  int line = 0;
  std::string language;
  OptionValues options;
  bool mustNotAnalyse = false;
  std::string verb;
  int code = 0;
  std::string forms;
  std::string error;  // a line the reader could not understand
};

// Prints a case as "spa.txt:12" in gtest's messages.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.file << ":" << c.line; }

// "section/key=value" into options; false when the text has not that shape.
bool ParseOption(const std::string& text, OptionValues& options) {
  const size_t slash = text.find('/');
  const size_t equals = text.find('=', slash == std::string::npos ? 0 : slash);
  if (slash == std::string::npos || equals == std::string::npos || slash == 0 || equals == slash + 1) return false;
  options[{text.substr(0, slash), text.substr(slash + 1, equals - slash - 1)}] = text.substr(equals + 1);
  return true;
}

// The cases of one table file.
std::vector<GoldenCase> ReadTable(const std::filesystem::path& path) {
  std::vector<GoldenCase> cases;
  std::ifstream in(path);
  GoldenCase current;
  current.file = path.filename().string();
  current.language = path.stem().string();
  std::string text;
  while (std::getline(in, text)) {
    ++current.line;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.empty() || text[0] == '#') continue;
    GoldenCase entry = current;
    entry.options = current.options;
    if (text == "@defaults") {
      current.options.clear();
      continue;
    }
    if (text.rfind("@option ", 0) == 0) {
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
    const size_t tab2 = tab1 == std::string::npos ? tab1 : text.find('\t', tab1 + 1);
    const std::string codeText = tab2 == std::string::npos ? "" : text.substr(tab1 + 1, tab2 - tab1 - 1);
    if (tab2 == std::string::npos || tab1 == 0 || codeText.empty() || codeText.size() > 3 ||
        codeText.find_first_not_of("0123456789") != std::string::npos) {
      entry.error = "not \"verb<TAB>code<TAB>forms\", \"!word\", \"@option\" or \"@defaults\": " + text;
    } else {
      entry.verb = text.substr(0, tab1);
      entry.code = std::stoi(codeText);
      entry.forms = text.substr(tab2 + 1);
    }
    cases.push_back(entry);
  }
  return cases;
}

std::vector<GoldenCase> ReadAllTables() {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(kTableDir, ec))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<GoldenCase> cases;
  for (const auto& file : files) {
    std::vector<GoldenCase> more = ReadTable(file);
    cases.insert(cases.end(), more.begin(), more.end());
  }
  return cases;
}

const std::vector<GoldenCase>& AllCases() {
  static const std::vector<GoldenCase> cases = ReadAllTables();
  return cases;
}

class GoldenTable : public ::testing::TestWithParam<GoldenCase> {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(OpenVerbDatabase(TAMLOR_OUT_DIR "/selvan8/verb.db"), 0)
        << "verb.db is built from data/verbs/ with the rest of the tree";
  }
  void TearDown() override { ResetOptionsToDefaults(); }
};

TEST_P(GoldenTable, Line) {
  const GoldenCase& c = GetParam();
  const std::string where = (kTableDir / c.file).string();
  ::testing::ScopedTrace trace(where.c_str(), c.line, "golden table line");
  ASSERT_TRUE(c.error.empty()) << c.error;
  const int language = FindLanguageId(c.language);
  ASSERT_NE(language, 0) << "the file name " << c.file << " names no language";
  LoadOptions([&c](std::string_view section, std::string_view key) -> std::optional<std::string> {
    const auto found = c.options.find({std::string(section), std::string(key)});
    if (found == c.options.end()) return std::nullopt;
    return found->second;
  });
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
  std::string name = std::filesystem::path(info.param.file).stem().string() + "_line" + std::to_string(info.param.line);
  for (char& letter : name)
    if (!std::isalnum(static_cast<unsigned char>(letter))) letter = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Languages, GoldenTable, ::testing::ValuesIn(AllCases()), CaseName);

TEST(GoldenTables, EveryTableHoldsCases) {
  EXPECT_TRUE(std::filesystem::exists(kTableDir / "spa.txt"));
  for (const auto& entry : std::filesystem::directory_iterator(kTableDir)) {
    if (entry.path().extension() != ".txt") continue;
    EXPECT_FALSE(ReadTable(entry.path()).empty()) << entry.path();
  }
}

TEST(GoldenTables, LinesTheReaderCannotUnderstandFail) {
  const auto path = std::filesystem::temp_directory_path() / ("golden_" + std::to_string(::getpid()) + ".txt");
  std::ofstream(path) << "# comment\n\nhablar\t0\n@option voseo=1\nhablar\tx\tforms\n!casa\n";
  const std::vector<GoldenCase> cases = ReadTable(path);
  std::filesystem::remove(path);
  ASSERT_EQ(cases.size(), 4u);
  EXPECT_EQ(cases[0].line, 3);
  EXPECT_FALSE(cases[0].error.empty());
  EXPECT_EQ(cases[1].line, 4);
  EXPECT_FALSE(cases[1].error.empty());
  EXPECT_FALSE(cases[2].error.empty());
  EXPECT_TRUE(cases[3].mustNotAnalyse);
  EXPECT_EQ(cases[3].verb, "casa");
  EXPECT_EQ(cases[3].language, std::filesystem::path(path).stem().string());
}

}  // namespace
}  // namespace tamlor
