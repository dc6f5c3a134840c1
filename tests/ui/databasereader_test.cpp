/*
 * Checks lookup in an index of fixed-width, sorted records that point into a data file, and the
 * collection of such lookups through a catalogue, wordinfo.txt. WritePair builds the two files in
 * a temporary folder; TDataBaseReader finds a word's text in them, and TExtraDataGetter joins the
 * texts of the catalogue entries that match a language and a number. Words not found and key
 * lengths out of range give empty results.
 */
#include "ui/databasereader.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include <climits>

namespace tamlor {
namespace {

constexpr int kKey = 12;

// Writes base.index/base.data from sorted (key, text) pairs.
void WritePair(const QString& base, const std::vector<std::pair<std::string, std::string>>& rows,
               char pad = ' ') {
  QFile idx(base + ".index"), dat(base + ".data");
  ASSERT_TRUE(idx.open(QIODevice::WriteOnly) && dat.open(QIODevice::WriteOnly));
  uint32_t offset = 0;
  for (const auto& [key, text] : rows) {
    // Keys must fit in kKey bytes; a longer one would lengthen the record and shift those after
    // it.
    QByteArray rec(kKey, pad);
    rec.replace(0, static_cast<int>(key.size()), key.c_str());
    // Offset and size in the data file, low byte first: "hablar" gets 7 and 8, since "to open"
    // before it takes 7 bytes.
    for (uint32_t v : {offset, static_cast<uint32_t>(text.size())})
      for (int b = 0; b < 4; ++b) rec.append(static_cast<char>((v >> (8 * b)) & 0xFF));
    idx.write(rec);
    dat.write(text.c_str(), static_cast<qint64>(text.size()));
    offset += static_cast<uint32_t>(text.size());
  }
}

TEST(DataBaseReader, FindsFirstLastAndPaddedKeys) {
  QTemporaryDir dir;
  const QString base = dir.path() + "/verbs";
  // Rows are in byte order: the accented key comes last because its first UTF-8 byte, C3, is above
  // the ASCII letters.
  WritePair(base, {{"abrir", "to open"},
                   {"hablar", "to speak"},
                   {"tener", "to have"},
                   {"\xC3\xBAsar", "to use"}});
  TDataBaseReader r(base + ".index", kKey, base + ".data");
  EXPECT_EQ(r.Count(), 4);
  EXPECT_EQ(r.Find("abrir"), "to open");
  EXPECT_EQ(r.Find(QStringLiteral("\u00fasar")), "to use");
  EXPECT_EQ(r.Find("tener"), "to have");
  EXPECT_EQ(r.Find("tener "), "");  // the word itself is not trimmed
  EXPECT_EQ(r.Find("zzz"), "");

  WritePair(base, {{"a", "x"}, {"b", "y"}}, '\0');
  TDataBaseReader nul(base + ".index", kKey, base + ".data");
  EXPECT_EQ(nul.Find("b"), "y");

  QFile::resize(base + ".index", kKey);  // shorter than one record
  TDataBaseReader empty(base + ".index", kKey, base + ".data");
  EXPECT_EQ(empty.Find("a"), "");
}

TEST(DataBaseReader, KeyLengthsOutOfRangeGiveNoRecords) {
  QTemporaryDir dir;
  const QString base = dir.path() + "/verbs";
  WritePair(base, {{"abrir", "to open"}, {"tener", "to have"}});
  // A record is the key plus 8 bytes: a key length of -8 would make it 0, and 2147483645 would
  // overflow an int.
  for (int bad : {0, -1, -8, TDataBaseReader::kMaxKeyLength + 1, 2147483645, INT_MAX, INT_MIN}) {
    TDataBaseReader r(base + ".index", bad, base + ".data");
    EXPECT_EQ(r.Count(), 0) << bad;
    EXPECT_EQ(r.Find("abrir"), "") << bad;
    EXPECT_EQ(r.KeyAt(0), "") << bad;
  }
  QFile cat(dir.path() + "/wordinfo.txt");
  ASSERT_TRUE(cat.open(QIODevice::WriteOnly));
  cat.write("spa\tverbs;2147483645;1\tx\tHuge\nspa\tverbs;12;1\tx\tGood\n");
  cat.close();
  EXPECT_EQ(TExtraDataGetter(dir.path() + "/").GetInfo("spa", "tener", 1),
            "#SEPARATOR#Good\r\nto have");
}

TEST(ExtraDataGetter, GathersMatchingFilesInCatalogueOrder) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  WritePair(folder + "one", {{"tener", "first\tline"}});
  WritePair(folder + "two", {{"tener", "second"}});
  WritePair(folder + "three", {{"tener", "third"}});
  QFile cat(folder + "wordinfo.txt");
  ASSERT_TRUE(cat.open(QIODevice::WriteOnly));
  // The number after the key length is compared with the last argument of GetInfo: 1 takes both
  // One (3) and Two (1), 2 takes only One. Language codes match in either case, and the entry with
  // key length "x" adds nothing.
  cat.write(
      "\xEF\xBB\xBF# comment\n"
      "spa\tone;12;3\tx\tOne\n"
      "SPA\ttwo;12;1\tx\tTwo\n"
      "fra\tthree;12;3\tx\tThree\n"
      "spa\tbad;x;1\tx\tBad\n");
  cat.close();
  TExtraDataGetter g(folder);
  EXPECT_EQ(g.GetInfo("SPA", "tener", 1),
            "#SEPARATOR#One\r\nfirst\r\nline#SEPARATOR#Two\r\nsecond");
  EXPECT_EQ(g.GetInfo("spa", "tener", 2), "#SEPARATOR#One\r\nfirst\r\nline");
  EXPECT_EQ(g.GetInfo("spa", "hablar", 0), "");
  EXPECT_EQ(TExtraDataGetter(folder + "missing/").GetInfo("spa", "tener", 0), "");
}

}  // namespace
}  // namespace tamlor
