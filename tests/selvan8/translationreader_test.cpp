#include "selvan8/tamlor_translationreader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "selvan8/extra_info.h"
#include "tests/common/test_files.h"

namespace tamlor {
namespace {

using testing::Le16;
using testing::Le32;
using testing::TempDir;
using testing::WriteFile;

struct TransRecord {
  int source;
  std::string word;
  int target;
  std::string entry;  // written to trans.txt as is
};

// Writes trans.key / trans.txt with records of width + 8 bytes, in the order
// given (the caller sorts them).
void WriteTranslations(const TempDir& dir, const std::vector<TransRecord>& records,
                       int width = 20) {
  std::string key = Le16(width) + std::string(static_cast<size_t>(width) + 6, '\0');
  std::string text(1, '\0');  // offset 0 is never an entry here
  for (const TransRecord& r : records) {
    std::string k = std::string(1, static_cast<char>(r.source >> 8)) +
                    static_cast<char>(r.source & 0xFF) + r.word;
    std::string field = static_cast<char>(k.size()) + k;
    field.resize(static_cast<size_t>(width) + 2, '\0');
    key += field + Le16(r.target) + Le32(static_cast<int32_t>(text.size()));
    text += static_cast<char>(r.entry.size()) + r.entry;
  }
  WriteFile(dir.file("trans.key"), key);
  WriteFile(dir.file("trans.txt"), text);
}

class TranslationReader : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteTranslations(dir_, {
                                {1, "abrir", 1, "abrir una puerta\\+destapar/-cerrar/"},
                                {1, "abrir", 2, "abrir/"},
                                {1, "abrir", 20, "open/"},
                                {1, "andar", 20, "walk/"},
                                {1, "andar", 20, "go/stroll/"},
                                {1, "andar", 3, "marcher/aller \xE0 pied/"},
                                {1, "hablar", 1,
                                 "decir palabras\\+decir/+conversar/-callar/estar sin uso\\x/"
                                 "pronunciar un discurso\\+perorar/-callarse/ultimo\\"},
                                {1, "hablar", 20, "speak/talk/trailing text"},
                                {1, "ir", 1, "moverse\\+marchar/-venir/sin nada\\/"},
                                {1, "ser", 1, "existir\\x/"},
                                {20, "walk", 1, "andar/caminar/"},
                            });
  }
  TempDir dir_;
};

TEST_F(TranslationReader, TheFirstWordOfTheFileIsFoundForEveryTarget) {
  TTranslationReader reader(dir_.str());
  ASSERT_TRUE(reader.Usable());
  EXPECT_EQ(reader.FindEntry(1, 2, false, "abrir"), "abrir/");
  EXPECT_EQ(reader.FindEntry(1, 20, false, "abrir"), "open/");
  std::vector<Text> list;
  reader.ListTranslations(1, "abrir", list);
  EXPECT_EQ(list, (std::vector<Text>{"\x02"
                                     "abrir",
                                     "\x14"
                                     "open"}));
}

TEST_F(TranslationReader, ConcatenationJoinsTheRecordsOfOneTarget) {
  TTranslationReader reader(dir_.str());
  EXPECT_EQ(reader.FindEntry(1, 20, false, "andar"), "walk/");
  EXPECT_EQ(reader.FindEntry(1, 20, true, "andar"), "walk/go/stroll/");
  EXPECT_EQ(reader.FindEntry(1, 3, true, "andar"), "marcher/aller \xE0 pied/");
  std::vector<Text> list;
  reader.ListTranslations(1, "andar", list);
  EXPECT_EQ(list, (std::vector<Text>{"\x03marcher",
                                     "\x03"
                                     "aller \xE0 pied",
                                     "\x14walk"}));
}

TEST_F(TranslationReader, MissingWordsTargetsAndTails) {
  TTranslationReader reader(dir_.str());
  EXPECT_EQ(reader.FindEntry(20, 3, false, "walk"), "");  // last key, no such target
  EXPECT_EQ(reader.FindEntry(20, 1, false, "walk"), "andar/caminar/");
  EXPECT_EQ(reader.FindEntry(1, 20, false, "zurcir"), "");
  EXPECT_EQ(reader.FindEntry(1, 20, false, "abri"), "");
  EXPECT_EQ(reader.FindEntry(2, 20, false, "abrir"), "");
  // An entry that does not end in "/" loses what follows its last "/".
  EXPECT_EQ(reader.FindEntry(1, 20, false, "hablar"), "speak/talk/");
}

TEST_F(TranslationReader, MeaningsWithoutItemsLoseTheirTitleUnlessLast) {
  TTranslationReader reader(dir_.str());
  std::vector<Text> list;
  reader.ListMeaningItems(1, "hablar", true, list);
  // Meaning 2 has no item and meaning 3 no synonym: their titles go, and
  // the last title stays although it has no synonym either.
  EXPECT_EQ(list, (std::vector<Text>{"<b>1. decir palabras</b>", "decir", "conversar",
                                     "<b>3. pronunciar un discurso</b>", "perorar"}));
  reader.ListMeaningItems(1, "hablar", false, list);
  EXPECT_EQ(list, (std::vector<Text>{"<b>1. decir palabras</b>", "callar",
                                     "<b>3. pronunciar un discurso</b>", "callarse"}));
  // A last meaning without items keeps its title.
  reader.ListMeaningItems(1, "ir", true, list);
  EXPECT_EQ(list, (std::vector<Text>{"<b>1. moverse</b>", "marchar", "<b>2. sin nada</b>"}));
  reader.ListMeaningItems(1, "abrir", false, list);
  EXPECT_EQ(list, (std::vector<Text>{"<b>1. abrir una puerta</b>", "cerrar"}));
  // A single remaining line is dropped; no meanings entry gives nothing.
  reader.ListMeaningItems(1, "ser", true, list);
  EXPECT_TRUE(list.empty());
  reader.ListMeaningItems(1, "andar", true, list);
  EXPECT_TRUE(list.empty());
}

// A word with thousands of meaning records (1.4 MB of entries): read in one
// pass; titles without items still go.
TEST(TranslationReaderLarge, ManyMeaningRecordsOfOneWord) {
  TempDir dir;
  std::vector<TransRecord> records;
  std::string items;
  for (int k = 0; k < 50; ++k) items += "+s/";
  for (int k = 0; k < 20; ++k) items += "-x/";
  for (int i = 0; i < 6000; ++i) records.push_back({1, "ir", 1, i % 2 ? "sin\\x/" : "t\\" + items});
  WriteTranslations(dir, records);
  TTranslationReader reader(dir.str());
  std::vector<Text> list;
  reader.ListMeaningItems(1, "ir", true, list);
  // 3000 titles with 50 synonyms each; the item-less titles between them go,
  // but the last one stays.
  ASSERT_EQ(list.size(), 3000u * 51 + 1);
  EXPECT_EQ(list[0], "<b>1. t</b>");
  EXPECT_EQ(list[1], "s");
  EXPECT_EQ(list[51], "<b>3. t</b>");
  EXPECT_EQ(list.back(), "<b>6000. sin</b>");
}

TEST_F(TranslationReader, WordListsAndTranslationRecords) {
  TTranslationReader reader(dir_.str());
  EXPECT_EQ(reader.ListWords(1), 5);
  EXPECT_EQ(reader.Words(), (std::vector<Text>{"abrir", "andar", "hablar", "ir", "ser"}));
  EXPECT_EQ(reader.IndexOfWord("hablar"), 2);
  EXPECT_EQ(reader.IndexOfWord("Hablar"), -1);
  EXPECT_EQ(reader.GetWordRecord(1, 1),
            "andar\r\nFRA:marcher\r\nFRA:aller \xE0 pied\r\nENG:walk\r\n");
  EXPECT_EQ(reader.GetWordRecord(1, 5), "");
  EXPECT_EQ(reader.GetWordRecord(1, -1), "");
  EXPECT_EQ(reader.ListWords(20), 1);
  EXPECT_EQ(reader.ListWords(3), 0);
  EXPECT_EQ(reader.IndexOfWord("walk"), -1);
}

TEST(TranslationReaderFiles, MissingAndDamagedFiles) {
  TempDir dir;
  WriteTranslations(dir, {{1, "abrir", 20, "open/"}, {1, "andar", 20, "walk/"}});
  std::filesystem::remove(dir.file("trans.txt"));
  TTranslationReader missing(dir.str());
  EXPECT_FALSE(missing.Usable());
  std::vector<Text> list{"stale"};
  missing.ListTranslations(1, "abrir", list);
  EXPECT_TRUE(list.empty());
  missing.ListMeaningItems(1, "abrir", true, list);
  EXPECT_TRUE(list.empty());
  EXPECT_THROW(missing.FindEntry(1, 20, false, "abrir"), std::runtime_error);

  // A text file cut inside the second entry: the first still reads.
  WriteTranslations(dir, {{1, "abrir", 20, "open/"}, {1, "andar", 20, "walk/"}});
  std::string text = testing::ReadFile(dir.file("trans.txt"));
  WriteFile(dir.file("trans.txt"), text.substr(0, text.size() - 2));
  TTranslationReader cut(dir.str());
  EXPECT_EQ(cut.FindEntry(1, 20, false, "abrir"), "open/");
  EXPECT_EQ(cut.FindEntry(1, 20, false, "andar"), "");

  // A key file cut inside its last record: that record is not searched.
  WriteTranslations(dir, {{1, "abrir", 20, "open/"}, {1, "andar", 20, "walk/"}});
  std::string key = testing::ReadFile(dir.file("trans.key"));
  WriteFile(dir.file("trans.key"), key.substr(0, key.size() - 3));
  TTranslationReader shortKey(dir.str());
  EXPECT_EQ(shortKey.FindEntry(1, 20, false, "abrir"), "open/");
  EXPECT_EQ(shortKey.FindEntry(1, 20, false, "andar"), "");

  // A header with no usable width and a header cut short.
  for (const std::string& bad : {Le16(0) + std::string(40, 'x'), std::string("\x05")}) {
    WriteFile(dir.file("trans.key"), bad);
    TTranslationReader reader(dir.str());
    EXPECT_EQ(reader.FindEntry(1, 20, false, "abrir"), "");
    EXPECT_EQ(reader.ListWords(1), 0);
  }
  // A key length byte that claims more than the key field: the key is cut to
  // its field.
  WriteFile(dir.file("trans.key"), Le16(4) + std::string(10, '\0') +
                                       std::string("\xFF\0\x01"
                                                   "abc",
                                                   6) +
                                       Le16(20) + Le32(1));
  TTranslationReader wide(dir.str());
  EXPECT_EQ(wide.ListWords(1), 1);
  EXPECT_EQ(wide.Words(), std::vector<Text>{"abc"});
  EXPECT_EQ(wide.FindEntry(1, 20, false, "abc"), "open/");
}

// extra.key: 10-byte records (number, unused 16 bits, offset).
void WriteExtra(const TempDir& dir, const std::vector<std::pair<int32_t, std::string>>& pieces) {
  std::string key, text(1, '\0');
  for (const auto& [number, piece] : pieces) {
    key += Le32(number) + Le16(0) + Le32(static_cast<int32_t>(text.size()));
    text += static_cast<char>(piece.size()) + piece;
  }
  WriteFile(dir.file("extra.key"), key);
  WriteFile(dir.file("extra.txt"), text);
}

TEST(ExtraInfo, PiecesAreJoinedInOrder) {
  TempDir dir;
  WriteExtra(dir, {{3, "<p>one "},
                   {3, "two "},
                   {3, "three</p>"},
                   {7, "<hr>seven"},
                   {40000, "big"},
                   {40001, "last"}});
  EXPECT_EQ(ReadExtraInfo(dir.str(), 3), "<p>one two three</p>");
  EXPECT_EQ(ReadExtraInfo(dir.str(), 7), "<hr>seven");
  EXPECT_EQ(ReadExtraInfo(dir.str(), 40000), "big");  // high part 1, low part 7232
  EXPECT_EQ(ReadExtraInfo(dir.str(), 40001), "last");
  EXPECT_EQ(FindExtraRecord(dir.str(), 0, 3, 2), "three</p>");
  EXPECT_EQ(FindExtraRecord(dir.str(), 0, 3, 3), "");
  EXPECT_EQ(FindExtraRecord(dir.str(), 1, 7233, 1), "");  // past the end of the file
  for (int n : {0, -5, 4, 8, 39999, 50000}) EXPECT_EQ(ReadExtraInfo(dir.str(), n), "") << n;
}

// A large key file (1 MB) and a verb of many pieces: one opening, one search.
TEST(ExtraInfo, ManyPiecesOfALargeKeyFile) {
  TempDir dir;
  std::vector<std::pair<int32_t, std::string>> pieces;
  for (int32_t n = 1; n <= 50000; ++n) pieces.push_back({n, "p" + std::to_string(n)});
  for (int k = 0; k < 50000; ++k) pieces.push_back({50001, "x"});
  WriteExtra(dir, pieces);
  EXPECT_EQ(ReadExtraInfo(dir.str(), 25000), "p25000");
  EXPECT_EQ(ReadExtraInfo(dir.str(), 50001), std::string(50000, 'x'));
  EXPECT_EQ(FindExtraRecord(dir.str(), 1, 50001 - 32768, 49999), "x");
}

TEST(ExtraInfo, MissingOrDamagedFilesGiveNothing) {
  TempDir dir;
  EXPECT_EQ(ReadExtraInfo(dir.str(), 3), "");
  EXPECT_THROW(FindExtraRecord(dir.str(), 0, 3, 0), std::runtime_error);
  WriteExtra(dir, {{3, "abc"}, {3, "def"}});
  std::string text = testing::ReadFile(dir.file("extra.txt"));
  WriteFile(dir.file("extra.txt"), text.substr(0, text.size() - 1));  // second piece cut
  EXPECT_EQ(ReadExtraInfo(dir.str(), 3), "abc");
  std::string key = testing::ReadFile(dir.file("extra.key"));
  WriteFile(dir.file("extra.key"), key.substr(0, 15));  // one whole record and a half
  EXPECT_EQ(ReadExtraInfo(dir.str(), 3), "abc");
  // An offset pointing past the text file.
  WriteFile(dir.file("extra.key"), Le32(3) + Le16(0) + Le32(1000000));
  EXPECT_EQ(ReadExtraInfo(dir.str(), 3), "");
  std::filesystem::remove(dir.file("extra.txt"));
  EXPECT_EQ(ReadExtraInfo(dir.str(), 3), "");
}

}  // namespace
}  // namespace tamlor
