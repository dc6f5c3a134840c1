// Language-code numbers, hexadecimal readers and the date reader.
#include <gtest/gtest.h>

#include <stdexcept>

#include "xmlcore/tamlor_xmlhelpers.h"

namespace tamlor {
namespace {

TEST(LanguageCodeNumber, CountsInBase27) {
  // Letters count from a = 1 and the last has weight 1: 5*729 + 14*27 + 7 = 4030.
  EXPECT_EQ(LanguageCodeNumber("eng"), 4030);
  // The underscore is the digit 0, so only a at weight 729 and b at weight 1 add anything.
  EXPECT_EQ(LanguageCodeNumber("_a_b"), 729 + 2);
  EXPECT_EQ(LanguageCodeNumber("zzzzz"), 26 * (531441 + 19683 + 729 + 27 + 1));
  // Codes of two and of six letters give -1, while three to five are read.
  EXPECT_EQ(LanguageCodeNumber("en"), -1);
  EXPECT_EQ(LanguageCodeNumber("engabc"), -1);
  EXPECT_EQ(LanguageCodeNumber(""), -1);
  // Characters outside the alphabet enter as -1.
  EXPECT_EQ(LanguageCodeNumber("ENG"), -729 - 27 - 1);
  EXPECT_EQ(LetterIndex("_"), 0);
  EXPECT_EQ(LetterIndex("z"), 26);
  EXPECT_EQ(LetterIndex("1"), -1);
}

TEST(HexToInt, ReadsPairsAndRefusesOddLengths) {
  EXPECT_EQ(HexToInt("ff"), 255);
  EXPECT_EQ(HexToInt("FF"), 255);
  // An odd length gives 0 here, while HexToIntAnyLength reads it.
  EXPECT_EQ(HexToInt("f"), 0);
  EXPECT_EQ(HexToInt("x1"), 1);
  EXPECT_EQ(HexToInt(""), 0);
  EXPECT_EQ(HexToIntAnyLength("abc"), 0xABC);
  EXPECT_EQ(HexToIntAnyLength(""), 0);
  // Eight digits throw although this value, 305,419,896, would fit a 32-bit integer.
  EXPECT_THROW(HexToInt("12345678"), std::overflow_error);
}

TEST(DmyDate, ReadsDayMonthYearOnly) {
  double date = 0;
  ASSERT_TRUE(ParseDmyDate("31.12.2007", date));
  // The number counts days, with 30.12.1899 as day 0.
  EXPECT_EQ(date, 39447);
  EXPECT_EQ(FormatDmy(date), "31.12.2007");
  ASSERT_TRUE(ParseDmyDate("1.2.2006", date));
  // Day and month come back without leading zeros.
  EXPECT_EQ(FormatDmy(date), "1.2.2006");
  for (const char* bad :
       {"2007-12-31", "29.2.2007", "31.4.2008", "1.1.07", "", "1.2.3.2004", "a.b.cdef", "0.1.2000"})
    EXPECT_FALSE(ParseDmyDate(bad, date)) << bad;
  EXPECT_TRUE(ParseDmyDate("29.2.2008", date));
  // Today's text must be readable too, because the loader uses it for missing dates.
  EXPECT_TRUE(ParseDmyDate(TodayDmy(), date));
}

}  // namespace
}  // namespace tamlor
