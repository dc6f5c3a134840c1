// The compile-time conversion of UTF-8 language tables to Windows-1252.
#include "languages/common/code_page.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace tamlor {
namespace {

// Rows shaped like a rule table's: a constant array of pointers to converted
// literals, laid out while compiling.
struct Row {
  int model;
  const char* rule;
};
constexpr Row kRows[] = {{1, "0x{ð>þ}/1a{æ>é}/"_cp},
                         {2,
                          "ab"
                          "ý\u00BD"_cp},
                         {3, "œ\x01ÿ"_cp}};
static_assert(std::string_view(kRows[0].rule) == "0x{\xF0>\xFE}/1a{\xE6>\xE9}/");
static_assert(std::string_view(kRows[1].rule) == "ab\xFD\xBD");
static_assert(sizeof("œ\x01ÿ"_cp) == 4);
static_assert(U'ð'_cp == '\xF0' && U'\u008D'_cp == '\x8D');

// Each byte 0x80-0xFF, decoded by the C library's Windows-1252 converter,
// converts back to itself; the five bytes the code page leaves undefined are
// written as the code point of the same number.
TEST(CodePage, EveryHighByteRoundTrips) {
  iconv_t cd = iconv_open("UTF-32LE", "CP1252");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  int undefined = 0;
  for (int b = 0x80; b <= 0xFF; ++b) {
    char in = static_cast<char>(b);
    char32_t out = 0;
    char* inp = &in;
    char* outp = reinterpret_cast<char*>(&out);
    std::size_t inLeft = 1, outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char32_t c = static_cast<char32_t>(b);
    if (iconv(cd, &inp, &inLeft, &outp, &outLeft) != static_cast<std::size_t>(-1))
      c = out;
    else
      ++undefined;
    EXPECT_EQ(code_page::ByteOf(c), b) << "byte " << b << " character " << static_cast<uint32_t>(c);
  }
  iconv_close(cd);
  EXPECT_LE(undefined, 5);
}

// Characters outside the code page have no byte; ASCII is itself.
TEST(CodePage, CharactersOutsideHaveNoByte) {
  for (char32_t c : {0x0080, 0x0100, 0x0153 + 1, 0x20AD, 0x1F600})
    EXPECT_EQ(code_page::ByteOf(c), -1) << uint32_t(c);
  for (char32_t c = 0; c < 0x80; ++c) EXPECT_EQ(code_page::ByteOf(c), static_cast<int>(c));
}

}  // namespace
}  // namespace tamlor
