// The verb database reader against broken and random files: every file gives
// a clear failure or a usable index, never a crash, a read outside the file
// or an endless loop.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>

#include "kernel/verb_db.h"
#include "tests/kernel/verb_db_test_util.h"

namespace tamlor {
namespace {

using testing_verbdb::RawDb;
using testing_verbdb::TempDir;

class BrokenVerbDb : public ::testing::Test {
 protected:
  void TearDown() override { ClearVerbDbIndex(); }
  TempDir dir_;
};

// Runs every reading operation over every language; returns the number of
// verbs read.
int ExerciseEveryList() {
  int read = 0;
  for (int id = 0; id <= kMaxLanguageId + 1; ++id) {
    const int count = VerbCount(id);
    for (int pos = 0; pos <= count + 1 && pos <= 40; ++pos) {
      Text rule;
      int32_t model = 0;
      if (!GetVerbEntry(id, pos, rule, model).empty()) ++read;
      EXPECT_LE(rule.size(), 240u);
    }
    bool found = false;
    Text rule;
    LookUpVerb(id, "m", "se", found, rule);
    EXPECT_LE(rule.size(), 240u);
    FindNearestVerb(id, "m");
    VerbExists(id, "zzz");
  }
  return read;
}

TEST_F(BrokenVerbDb, BadHeadersFailTheOpening) {
  RawDb zeroWidth(0);  // byte 6 = 50: no text field
  std::string tiny = "abc";
  std::string lowByte = RawDb(30).Bytes();
  lowByte[6] = 10;
  RawDb headerOnlyPart(30);
  const std::string cut = headerOnlyPart.Bytes().substr(0, 20);
  for (const std::string& bytes : {zeroWidth.Bytes(), tiny, lowByte, cut, std::string()}) {
    EXPECT_EQ(OpenVerbDatabase(dir_.Write("bad.db", bytes)), -1);
    EXPECT_FALSE(VerbDbOpenError().empty());
    EXPECT_EQ(ExerciseEveryList(), 0);
  }
  EXPECT_EQ(OpenVerbDatabase(dir_.File("")), -1);  // a folder, not a file
}

TEST_F(BrokenVerbDb, BadIndexRecordsAreSkipped) {
  RawDb db;
  db.Add(std::string(1, '\0') + "zero", 0, 5, 0);
  db.Add(std::string(1, static_cast<char>(121)) + "high", 0, 5, 0);
  db.Add(std::string(1, static_cast<char>(200)) + "high", 0, 5, 0);
  db.Index(19, 0, -20);  // chain 19 -> 20 -> 21
  db.Index(20, 0, -21);
  db.Index(30, 0, -31);  // cycle 30 -> 31 -> 30
  db.Index(31, 0, -30);
  db.Index(40, 0, -50);        // 50 has no index record
  db.Index(41, 0, INT32_MIN);  // no language at all
  db.Index(42, 0, -42);        // itself
  db.Index(43, 2, 5000);       // first record past the end
  db.Index(44, -3, 14);        // negative count
  int lang21 = db.Index(21, 2, 0);
  int lang2 = db.Index(2, 500, 0);  // more verbs than the file holds
  db.EndOfIndex();
  int first = db.Verb("alpha", 1);
  db.Verb("beta", 2);
  db.SetPointer(lang21, first);
  db.SetPointer(lang2, first);
  ASSERT_EQ(OpenVerbDatabase(db.Save(dir_, "index.db")), 0);
  EXPECT_EQ(VerbCount(21), 2);
  EXPECT_EQ(VerbCount(19), 2);
  EXPECT_EQ(GetVerbName(19, 2), "beta");
  EXPECT_EQ(VerbCount(20), 2);
  for (int id : {30, 31, 40, 41, 42, 43, 44, 0, 121}) EXPECT_EQ(VerbCount(id), 0) << id;
  EXPECT_EQ(VerbCount(2), 2);  // cut to what the file holds
  EXPECT_EQ(GetVerbName(2, 2), "beta");
  ExerciseEveryList();
}

TEST_F(BrokenVerbDb, BadVerbAndContinuationRecords) {
  RawDb db;
  db.Index(1, 7, 3);
  db.EndOfIndex();
  db.Add(std::string(40, 'a'), 1, 0, 0, 200);  // length byte above L
  int outside = db.Verb("b", 2, 999999);       // continuation past the end
  db.Verb("c", 3, -5);                         // negative pointer
  int endless = db.Verb("d", 4);
  int empty = db.Verb("e", 5);
  db.Verb("f", 6, 1);  // the header as a continuation record: one piece
  db.Verb("g", 7);
  db.SetPointer(outside, 999999);
  // A chain of empty pieces that never ends, then pieces that run to the end
  // of the file without a last piece.
  int emptyChain = db.Count();
  for (int i = 0; i < 600; ++i) db.Piece("", true);
  db.Piece("x", false);
  int tail = db.Count();
  db.Piece("abc", true);
  db.Piece("def", true);
  db.SetPointer(endless, tail + 1);
  db.SetPointer(empty, emptyChain + 1);
  ASSERT_EQ(OpenVerbDatabase(db.Save(dir_, "verbs.db")), 0);

  Text rule;
  int32_t model = 0;
  EXPECT_EQ(GetVerbEntry(1, 1, rule, model), std::string(30, 'a'));
  EXPECT_EQ(GetVerbEntry(1, 2, rule, model), "b");
  EXPECT_EQ(rule, "");
  EXPECT_EQ(GetVerbEntry(1, 3, rule, model), "c");
  EXPECT_EQ(rule, "");
  EXPECT_EQ(GetVerbEntry(1, 4, rule, model), "d");
  EXPECT_EQ(rule, "abcdef");
  EXPECT_EQ(GetVerbEntry(1, 5, rule, model), "e");
  EXPECT_EQ(rule, "");  // the chain is given up, not followed for ever
  EXPECT_EQ(GetVerbEntry(1, 6, rule, model), "f");
  EXPECT_EQ(rule.substr(0, 6), "VerbsP");
  ExerciseEveryList();
}

TEST_F(BrokenVerbDb, SeededRandomFilesNeverCrash) {
  std::mt19937 rng(20240611);
  auto byte = [&] { return static_cast<char>(rng() & 0xFF); };

  // A well-formed base file to mutate.
  RawDb base(12);
  base.Index(1, 4, 0);
  base.Index(5, 0, -1);
  base.Index(22, 2, 0);
  int end = base.EndOfIndex();
  int esp = base.Verb("amar", 1, 0);
  base.Verb("beber", -2, 1000007);
  int rulesAt = base.Verb("comer", 3, 0);
  base.Verb("vivir", 0, 0);
  int ger = base.Verb("gehen", 4, 0);
  base.Verb("machen", 5, 0);
  int piece = base.Piece("1a{>*}/2b{x", true);
  base.Piece(">y}", false);
  base.SetPointer(1, esp);
  base.SetPointer(3, ger);
  base.SetPointer(rulesAt, piece + 1);
  ASSERT_GT(end, 0);

  for (int round = 0; round < 400; ++round) {
    std::string bytes;
    if (round % 2 == 0) {
      // Pure noise, with a plausible width byte half of the time.
      bytes.resize(rng() % 700);
      for (char& c : bytes) c = byte();
      if (bytes.size() > 6 && rng() % 2) bytes[6] = static_cast<char>(51 + rng() % 40);
    } else {
      bytes = base.Bytes();
      const int flips = 1 + static_cast<int>(rng() % 12);
      for (int i = 0; i < flips; ++i) bytes[rng() % bytes.size()] = byte();
      if (rng() % 4 == 0) bytes.resize(rng() % bytes.size());
    }
    SCOPED_TRACE(round);
    if (OpenVerbDatabase(dir_.Write("fuzz.db", bytes)) == 0) ExerciseEveryList();
  }
}

}  // namespace
}  // namespace tamlor
