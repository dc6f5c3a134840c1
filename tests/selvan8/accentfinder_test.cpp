/*
 * Checks the lookup of accented spellings in small files written to a temporary folder. A record
 * holds the language as four hex digits, the plain key, a '>' and the accented spelling, and is
 * filled up with 0x01 to the length all records share. The finder is given just the path and works
 * out that length from the file. Unknown keys, bad indexes and malformed files are expected to
 * give empty strings or a count of zero, not an error.
 */
#include "selvan8/accentfinder.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/common/test_files.h"

namespace tamlor {
namespace {

using testing::TempDir;
using testing::WriteFile;

// Records padded with 0x01 to a common length.
std::string AccentFile(const std::vector<std::string>& texts, size_t length) {
  // No text may be longer than length, since the unsigned difference would wrap to a huge count.
  // In a file of one record at least one byte of padding is needed, as the length is told from it.
  std::string out;
  for (const std::string& t : texts) out += t + std::string(length - t.size(), '\x01');
  return out;
}

TEST(AccentFinder, FindsEveryRecordOfASmallFileAndNothingElse) {
  TempDir dir;
  // Sorted by key; "001F" (Turkish, 31) sorts after Spanish and French keys.
  WriteFile(dir.file("accent.db"),
            AccentFile({"0001reir>re\xEDr", "0003etre>\xEAtre", "001Fgulmek>g\xFClmek"}, 24));
  TAccentFinder finder(dir.file("accent.db"));
  EXPECT_EQ(finder.RecordLength(), 24);
  EXPECT_EQ(finder.RecordCount(), 3);
  EXPECT_EQ(finder.Lookup(1, "reir"), "re\xEDr");
  EXPECT_EQ(finder.Lookup(3, "etre"), "\xEAtre");
  EXPECT_EQ(finder.Lookup(31, "gulmek"), "g\xFClmek");
  // Before the first key, after the last, between, wrong language, wrong case.
  EXPECT_EQ(finder.Lookup(1, "abrir"), "");
  // 110 is 006E in hex, which sorts after the last key, 001F.
  EXPECT_EQ(finder.Lookup(110, "x"), "");
  EXPECT_EQ(finder.Lookup(1, "reirr"), "");
  EXPECT_EQ(finder.Lookup(3, "reir"), "");
  EXPECT_EQ(finder.Lookup(1, "Reir"), "");
  // Valid indexes run from 0 to 2; a record comes back without its padding.
  EXPECT_EQ(finder.ReadRecord(-1), "");
  EXPECT_EQ(finder.ReadRecord(3), "");
  EXPECT_EQ(finder.ReadRecord(1), "0003etre>\xEAtre");
}

TEST(AccentFinder, ASingleRecordFileIsSearched) {
  TempDir dir;
  WriteFile(dir.file("accent.db"), AccentFile({"0002por>p\xF4r"}, 12));
  TAccentFinder finder(dir.file("accent.db"));
  EXPECT_EQ(finder.RecordCount(), 1);
  EXPECT_EQ(finder.Lookup(2, "por"), "p\xF4r");
  EXPECT_EQ(finder.Lookup(2, "pora"), "");
}

// The first record lacks the '>', yet it must not keep the search from reaching the good one after
// it.
TEST(AccentFinder, ARecordWithoutSeparatorNeverMatches) {
  TempDir dir;
  WriteFile(dir.file("accent.db"), AccentFile({"0001abc", "0001reir>re\xEDr"}, 16));
  TAccentFinder finder(dir.file("accent.db"));
  EXPECT_EQ(finder.Lookup(1, "abc"), "");
  EXPECT_EQ(finder.Lookup(1, "reir"), "re\xEDr");
}

TEST(AccentFinder, BadFilesBehaveAsEmptyAndPartialRecordsAreIgnored) {
  TempDir dir;
  struct Case {
    const char* name;
    std::string bytes;
    int count;
  };
  // A count of -1 means that the file is not created at all. In the long record the literal is
  // split because \x01b would be read as a single escape. The last case has 27 bytes in records of
  // 10, hence two whole ones.
  const std::vector<Case> cases = {
      {"missing", "", -1},
      {"empty", "", 0},
      {"no padding", "0001reir>re\xEDr", 0},
      {"record longer than 255",
       std::string(300, 'a') + "\x01"
                               "b",
       0},
      {"padding run to the end of a long file", std::string(10, 'a') + std::string(300, '\x01'), 0},
      // Two whole records and a cut third: the third is never read.
      {"cut last record", AccentFile({"0001a>b", "0001c>d"}, 10) + "0001e>f", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = dir.file("accent.db");
    // The cases share one path, so the previous file has to go or the first case's absence would
    // not hold on a rerun of the loop.
    std::filesystem::remove(file);
    if (c.count >= 0) WriteFile(file, c.bytes);
    TAccentFinder finder(file);
    EXPECT_EQ(finder.RecordCount(), c.count < 0 ? 0 : c.count);
    // The key "e" occurs only in the cut third record, so finding it would mean that the partial
    // record was read.
    EXPECT_EQ(finder.Lookup(1, "e"), "");
    EXPECT_EQ(finder.ReadRecord(0).empty(), finder.RecordCount() == 0);
  }
}

}  // namespace
}  // namespace tamlor
