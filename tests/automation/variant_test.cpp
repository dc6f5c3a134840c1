// Identifiers, variants and their coercions, text conversion.
#include <gtest/gtest.h>

#include <limits>

#include "platform/automation/automation.h"

namespace tamlor {
namespace {

TEST(GuidTest, ParsesAndPrintsInBraces) {
  // Being constexpr, the literal is parsed at compile time. Its lower-case digits also show that
  // input case is ignored, while ToString prints upper case.
  constexpr Guid g = Guid::Literal("{828c5e76-f3d4-4d55-af86-5c1e35b861ca}");
  EXPECT_EQ(g.data1, 0x828C5E76u);
  EXPECT_EQ(g.data4[7], 0xCA);
  EXPECT_EQ(g.ToString(), "{828C5E76-F3D4-4D55-AF86-5C1E35B861CA}");
  EXPECT_EQ(Guid::TryParse(g.ToString()), g);
  EXPECT_TRUE(Guid{}.IsNull());

  // Each string breaks one rule: empty, no braces, one digit short, one digit too many, a colon
  // for a hyphen, a non-hex G, and round brackets.
  for (const char* bad :
       {"", "828C5E76-F3D4-4D55-AF86-5C1E35B861CA", "{828C5E76-F3D4-4D55-AF86-5C1E35B861C}",
        "{828C5E76-F3D4-4D55-AF86-5C1E35B861CAA}", "{828C5E76:F3D4-4D55-AF86-5C1E35B861CA}",
        "{828C5E76-F3D4-4D55-AF86-5C1E35B861CG}", "(828C5E76-F3D4-4D55-AF86-5C1E35B861CA)"}) {
    EXPECT_FALSE(Guid::TryParse(bad)) << bad;
  }
}

// When hr is a failure, expected is not compared, so the 0 in those rows is only a filler.
struct IntCase {
  Variant value;
  HRESULT hr;
  int32_t expected;
};

TEST(VariantTest, ToInt32CoercesTheWayLateBoundCallersPassIndexes) {
  // Text is read as a decimal number and then rounded like a double, so "2.5" gives 2. An empty
  // variant counts as 0, but Null and empty text are mismatches.
  const IntCase cases[] = {
      {Variant(int32_t{7}), S_OK, 7},
      {Variant(int16_t{-3}), S_OK, -3},
      {Variant(int64_t{1} << 40), DISP_E_OVERFLOW, 0},
      {Variant(2.0), S_OK, 2},
      {Variant(2.5), S_OK, 2},  // halves round to even
      {Variant(3.5), S_OK, 4},
      {Variant(-2.5), S_OK, -2},
      {Variant(1e12), DISP_E_OVERFLOW, 0},
      {Variant(std::numeric_limits<double>::quiet_NaN()), DISP_E_OVERFLOW, 0},
      {Variant(u"12"), S_OK, 12},
      {Variant(u" -4 "), S_OK, -4},
      {Variant(u"2.5"), S_OK, 2},
      {Variant(u"1e2"), S_OK, 100},
      {Variant(u"99999999999"), DISP_E_OVERFLOW, 0},
      {Variant(u"twelve"), DISP_E_TYPEMISMATCH, 0},
      {Variant(u"0x10"), DISP_E_TYPEMISMATCH, 0},
      {Variant(u""), DISP_E_TYPEMISMATCH, 0},
      {Variant(true), S_OK, -1},
      {Variant(false), S_OK, 0},
      {Variant(), S_OK, 0},
      {Variant::Null(), DISP_E_TYPEMISMATCH, 0},
  };
  int row = 0;
  for (const IntCase& c : cases) {
    // No row expects 12345, so finding it afterwards proves that a failed conversion left the
    // output alone.
    int32_t out = 12345;
    EXPECT_EQ(c.value.ToInt32(&out), c.hr) << "case " << row;
    EXPECT_EQ(out, Succeeded(c.hr) ? c.expected : 12345) << "case " << row;
    ++row;
  }
  int16_t small = 0;
  // 40000 fits the source type but exceeds the int16_t maximum of 32767.
  EXPECT_EQ(Variant(int32_t{40000}).ToInt16(&small), DISP_E_OVERFLOW);
}

TEST(VariantTest, ToStringAndToBool) {
  struct Case {
    Variant value;
    std::u16string text;
  };
  const Case cases[] = {
      {Variant(int32_t{-12}), u"-12"}, {Variant(2.5), u"2.5"}, {Variant(true), u"True"},
      {Variant(false), u"False"},      {Variant(), u""},       {Variant(u"x"), u"x"}};
  for (const Case& c : cases) EXPECT_EQ(c.value.AsString(), c.text);
  std::u16string s = u"unchanged";
  // Unlike the empty variant, which gives "", Null has no text form.
  EXPECT_EQ(Variant::Null().ToString(&s), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(s, u"unchanged");

  EXPECT_TRUE(Variant(u"TRUE").AsBool());
  EXPECT_FALSE(Variant(u"false").AsBool());
  // Text that is not a boolean word can still count as a number, with nonzero meaning true.
  EXPECT_TRUE(Variant(u"-1").AsBool());
  EXPECT_FALSE(Variant(0.0).AsBool());
  EXPECT_EQ(Variant(true), Variant(true));
  EXPECT_EQ(Variant(true).AsInt32(), -1);
  EXPECT_THROW(Variant(u"maybe").AsBool(), AutomationError);
}

TEST(VariantTest, ByRefReadsAndWritesItsTarget) {
  Variant target(int32_t{5});
  Variant ref = Variant::ByRef(&target);
  EXPECT_TRUE(ref.IsByRef());
  EXPECT_EQ(ref.AsInt32(), 5);
  // Assigning through Target() replaces the referenced variant's value and type, here from integer
  // to string.
  ref.Target() = Variant(u"written");
  EXPECT_EQ(target.AsString(), u"written");
  // A reference to itself does not loop.
  Variant self;
  self = Variant::ByRef(&self);
  EXPECT_EQ(&self.Target(), &self);
}

TEST(VariantTest, ThrowingAccessorsCarryTheCode) {
  try {
    Variant(u"abc").AsInt32();
    // Reached only if nothing was thrown; FAIL also leaves the test, skipping the second block.
    FAIL();
  } catch (const AutomationError& e) {
    EXPECT_EQ(e.code(), DISP_E_TYPEMISMATCH);
    EXPECT_STREQ(e.what(), "Type mismatch: cannot convert String to Long");
  }
  try {
    // An empty variant converts to 0 or "", but not to an object.
    Variant().AsDispatch();
    FAIL();
  } catch (const AutomationError& e) {
    EXPECT_EQ(e.code(), DISP_E_TYPEMISMATCH);
  }
}

TEST(TextTest, Utf8RoundTripAndInvalidBytesKept) {
  // Covers one-, two- and four-byte UTF-8 sequences; the last character is a surrogate pair in
  // UTF-16.
  std::u16string wide = u"h\u00E9llo \u0416 \U0001F600";
  EXPECT_EQ(WidenUtf8(NarrowUtf8(wide)), wide);
  // Windows-1252 bytes that are not UTF-8 come through one by one.
  EXPECT_EQ(WidenUtf8("bokm\xE5l"), u"bokm\u00E5l");
  // A lead byte with nothing after it must be kept as one character.
  EXPECT_EQ(WidenUtf8("\xC3"), u"\u00C3");
  EXPECT_EQ(ResultText(E_UNEXPECTED), "0x8000FFFF (unexpected failure)");
}

}  // namespace
}  // namespace tamlor
