/*
 * Pins down string helpers that count characters from 1, use 0 for "not found", and clamp or
 * ignore positions outside the text instead of failing.
 */
#include "kernel/text.h"

#include <gtest/gtest.h>

namespace tamlor {
namespace {

TEST(PString, CopyAndCharAtClampLikeThe8BitRoutines) {
  EXPECT_EQ(Copy("hablar", 1, 3), "hab");
  EXPECT_EQ(Copy("hablar", 0, 3), "hab");
  EXPECT_EQ(Copy("hablar", 5, 99), "ar");
  EXPECT_EQ(Copy("hablar", 7, 1), "");
  EXPECT_EQ(Copy("hablar", 2, -1), "");
  EXPECT_EQ(CharAt("ab", 0), '\0');
  EXPECT_EQ(CharAt("ab", 3), '\0');
  EXPECT_EQ(CharAt("ab", 2), 'b');
  EXPECT_EQ(LastChar(""), '\0');
}

TEST(PString, DeleteAndInsertNeverLeaveTheText) {
  std::string s = "hablar";
  Delete(s, 5, 10);
  EXPECT_EQ(s, "habl");
  // Delete ignores position 0, unlike Copy, which treats it as 1.
  Delete(s, 0, 2);
  Delete(s, 9, 2);
  EXPECT_EQ(s, "habl");
  Insert("XY", s, 0);
  EXPECT_EQ(s, "XYhabl");
  Insert("!", s, 99);
  EXPECT_EQ(s, "XYhabl!");
}

TEST(PString, PosAndCuts) {
  EXPECT_EQ(Pos("la", "hablar"), 4);
  EXPECT_EQ(Pos("", "hablar"), 0);
  // The search starts at position 3 and so passes the "a" at 2, yet the result counts from the
  // start of the text.
  EXPECT_EQ(Pos('a', "hablar", 3), 5);
  EXPECT_EQ(LastPosOf("a", "hablar"), 5);
  EXPECT_EQ(Short30(std::string(40, 'x')).size(), 30u);
  EXPECT_EQ(RightStr("hablar", 2), "ar");
  EXPECT_EQ(RightStr("ar", 9), "ar");
}

TEST(PString, ValPrefixKeepsTheLeadingNumber) {
  struct Case {
    const char* text;
    long long value;
    bool whole;
  };
  const Case cases[] = {
      {"7", 7, true},    {"12{", 12, false}, {"", 0, false},   {"  -3", -3, true},
      {"$1F", 31, true}, {"0x10", 16, true}, {"c7", 0, false}, {"+5", 5, true},
  };
  for (const auto& c : cases) {
    bool ok = false;
    // "12{" gives 12 with ok false; StrToIntDef returns its default for such a partly numeric
    // text.
    EXPECT_EQ(ValPrefix(c.text, &ok), c.value) << c.text;
    EXPECT_EQ(ok, c.whole) << c.text;
  }
  EXPECT_EQ(StrToIntDef("12x", -1), -1);
  EXPECT_EQ(StrToIntDef("42", -1), 42);
}

}  // namespace
}  // namespace tamlor
