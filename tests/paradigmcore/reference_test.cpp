// The shipped data of languages without an independent dictionary to check
// against (and the forms of Serbian and Croatian the dictionary check cannot
// see: the future as written, aorists), compared cell by cell with reference
// tables written from a grammar
// (data/paradigms/<language>/reference.txt, beside the language's classes and
// verbs), through the engine on the packed resources.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "kernel/code_pages.h"
#include "paradigmcore/conjugator.h"

namespace tamlor::sto {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

void CheckReference(const char* language, const char* code, const char* resource) {
  std::map<std::string, std::string> bytes;
  for (const std::string prefix : {"verb_", "code_"}) {
    bytes[prefix + resource] =
        ReadFile(std::string(TAMLOR_PARADIGM_DIR) + "/" + prefix + resource + ".z");
  }
  TConjugator engine("/tmp/", [&](std::string_view name) -> std::optional<std::string_view> {
    auto it = bytes.find(std::string(name));
    if (it == bytes.end() || it->second.empty()) return std::nullopt;
    return std::string_view(it->second);
  });
  engine.SelectLanguage(engine.IndexOfCode(code));
  ASSERT_GT(engine.WordCount(0), 0) << language << " data missing";
  std::istringstream table(
      ReadFile(std::string(TAMLOR_PARADIGM_SOURCES_DIR) + "/" + language + "/reference.txt"));
  int cells = 0;
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string verb, number, forms;
    std::getline(fields, verb, '\t');
    std::getline(fields, number, '\t');
    std::getline(fields, forms);
    engine.SetWord(Utf8ToUtf16(verb));
    ASSERT_TRUE(engine.VerbExists()) << verb;
    const size_t n = std::stoul(number);
    ASSERT_LT(n, engine.FormLists().size()) << verb << " " << n;
    EXPECT_EQ(Utf16ToUtf8(engine.FormLists()[n]), forms) << verb << " form " << n;
    ++cells;
  }
  EXPECT_GE(cells, 12);
}

TEST(ReferenceTableTest, Czech) { CheckReference("czech", "CES", "czc"); }
TEST(ReferenceTableTest, Slovak) { CheckReference("slovak", "SLK", "slo"); }
TEST(ReferenceTableTest, Hungarian) { CheckReference("hungarian", "HUN", "hun"); }
TEST(ReferenceTableTest, Nepali) { CheckReference("nepali", "NEP", "nep"); }
TEST(ReferenceTableTest, Farsi) { CheckReference("farsi", "PES", "pes"); }
TEST(ReferenceTableTest, Arabic) { CheckReference("arabic", "ARB", "abv"); }
TEST(ReferenceTableTest, Greek) { CheckReference("greek", "ELL", "grk"); }
TEST(ReferenceTableTest, Sanskrit) { CheckReference("sanskrit", "SAN", "skt"); }
TEST(ReferenceTableTest, Hebrew) { CheckReference("hebrew", "HEB", "hbr"); }
TEST(ReferenceTableTest, AncientGreek) { CheckReference("ancient-greek", "GRC", "gko"); }
TEST(ReferenceTableTest, Serbian) { CheckReference("serbian", "SRP", "src"); }
TEST(ReferenceTableTest, Croatian) { CheckReference("croatian", "HRV", "srcc"); }

}  // namespace
}  // namespace tamlor::sto
