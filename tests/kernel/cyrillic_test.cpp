/*
 * Checks the conversion between Russian in UTF-16 and a Latin spelling in Windows-1252 bytes, in
 * each direction and as a round trip, and the placing and removal of stress marks. The stress is
 * U+0301 after the vowel on the Cyrillic side and the byte B4 on the Latin side.
 */
#include "kernel/cyrillic_transliteration.h"

#include <gtest/gtest.h>

namespace tamlor {
namespace {

// "shhi" must give щ, not ш with a leftover h, so longer spellings are matched first. Both je" and
// jo lead to ё.
TEST(Cyrillic, LatinToCyrillicPrefersTheLongerSpelling) {
  struct Case {
    const char* latin;
    std::u16string cyrillic;
  };
  const Case cases[] = {
      {"shhi", u"щи"},
      {"shi", u"ши"},
      {"je\"", u"ё"},
      {"jolka", u"ёлка"},
      {"pisa\xB4t'", u"писа\u0301ть"},
      {"ob`javljenije", u"объявление"},
      {"\xE9kho", u"эхо"},
      {"", u""},
      // Capitals, digits and spaces have no row and pass as Windows-1252.
      {"Moskva 2\x80", u"Mосква 2€"},
  };
  for (const Case& c : cases) EXPECT_EQ(LatinToCyrillic(c.latin), c.cyrillic) << c.latin;
}

TEST(Cyrillic, CyrillicToLatinWritesTheFirstSpellingAndTheStressMark) {
  EXPECT_EQ(CyrillicToLatin(u"ёж", false), "je\"zh");
  // М has no row: the flag drops it, and without the flag it becomes "?". The flag drops the
  // stress mark too, as the two lines for писать show.
  EXPECT_EQ(CyrillicToLatin(u"Москва", true), "oskva");
  EXPECT_EQ(CyrillicToLatin(u"Москва", false), "?oskva");
  EXPECT_EQ(CyrillicToLatin(u"писа\u0301ть", false), "pisa\xB4t'");
  EXPECT_EQ(CyrillicToLatin(u"писа\u0301ть", true), "pisat'");
  // Characters that Windows-1252 has, such as é, pass through. U+10330 takes two UTF-16 units but
  // yields a single "?".
  EXPECT_EQ(CyrillicToLatin(u"да, №1 é\U00010330", false), "da, ?1 \xE9?");
}

TEST(Cyrillic, WordsSurviveTheWayThereAndBack) {
  // Lower case only, since a capital has no row and would not come back.
  const std::u16string words[] = {u"щи",  u"ёж",         u"писа\u0301ть", u"съешь", u"объявление",
                                  u"эхо", u"хочу\u0301", u"цыплёнок",     u"жена"};
  for (const std::u16string& w : words)
    EXPECT_EQ(LatinToCyrillic(CyrillicToLatin(w, false)), w) << CyrillicToLatin(w, false);
}

TEST(Cyrillic, StressMarks) {
  // Positions count from 1 and the mark goes in front of that position: 3 puts it after two
  // letters, and 5 after the last of four. Positions 0 and 6 fall outside and change nothing.
  EXPECT_EQ(InsertStressMark(u"мама", 3), u"ма\u0301ма");
  EXPECT_EQ(InsertStressMark(u"мама", 1), u"\u0301мама");
  EXPECT_EQ(InsertStressMark(u"мама", 5), u"мама\u0301");
  EXPECT_EQ(InsertStressMark(u"мама", 6), u"мама");
  EXPECT_EQ(InsertStressMark(u"мама", 0), u"мама");
  // Position 2 would put the mark right after ё, and there the word stays as it is.
  EXPECT_EQ(InsertStressMark(u"ёлка", 2), u"ёлка");
  // Removal also turns ё into е, so it does not restore a word that had ё.
  EXPECT_EQ(RemoveStressMarks(u"ё\u0301лка"), u"елка");
  EXPECT_EQ(RemoveStressMarks(u"\u0301ма\u0301ма\u0301"), u"мама");

  // A stress placed on a transliterated form comes back as "´" and goes again.
  std::u16string stressed = InsertStressMark(LatinToCyrillic("pisat'"), 5);
  EXPECT_EQ(CyrillicToLatin(stressed, false), "pisa\xB4t'");
  EXPECT_EQ(RemoveStressMarks(LatinToCyrillic(CyrillicToLatin(stressed, false))), u"писать");
}

}  // namespace
}  // namespace tamlor
