// Language tables written in UTF-8 and read by the engine in its 8-bit code
// page, Windows-1252, converted while compiling:
//
//   "s\xE6k"   is written   "sæk"_cp
//
// A string literal with the suffix _cp is decoded as UTF-8 and each character
// replaced by its Windows-1252 byte; the result is a constant array of static
// storage, NUL-terminated, usable wherever the plain literal was (a Text, a
// string_view, a const char* in a constant table). A character
// literal U'æ'_cp gives the one byte. A character the code page cannot hold,
// or a literal that is not valid UTF-8 (a stray "\xE6" byte), stops the build.
//
// Bytes that are marks of the engine rather than letters (the archaic mark
// 0xBD, the accent 0xB4 ...) are written as universal names ("\u00BD"), and
// control bytes as plain escapes ("\x01"): both pass through unchanged. The
// five positions Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// are written as the code points of the same number ("\u008D").
//
// The source is compiled with UTF-8 as the narrow execution character set (the
// compilers' default); the header checks it.
//
// clang 14 crashes on such a literal made the argument of a temporary inside a
// larger expression (std::string("é"_cp) + "..."); bind the literal to a
// constant first, or write the pieces as one literal.
#pragma once

#include <cstddef>

namespace tamlor::code_page {

// The characters of the bytes 0x80-0x9F, in byte order.
inline constexpr char32_t kHighRow[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The Windows-1252 byte of a character, or -1 when the code page lacks it.
constexpr int ByteOf(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int i = 0; i < 32; ++i)
    if (kHighRow[i] == c) return 0x80 + i;
  return -1;
}

// Not a constant expression: reaching it in a constant evaluation stops the
// build with its name in the message.
inline void character_outside_windows_1252() {}
inline void literal_is_not_valid_utf8() {}

consteval char Byte(char32_t c) {
  const int b = ByteOf(c);
  if (b < 0) character_outside_windows_1252();
  return static_cast<char>(static_cast<unsigned char>(b));
}

// A UTF-8 literal decoded and converted; `bytes` holds `length` converted
// bytes followed by NULs.
template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  std::size_t length = 0;

  consteval Utf8Literal(const char (&text)[N]) {
    std::size_t i = 0;
    const std::size_t end = N - 1;  // the literal's own NUL
    while (i < end) {
      const auto lead = static_cast<unsigned char>(text[i]);
      int extra = 0;
      char32_t c = 0;
      if (lead < 0x80) {
        c = lead;
      } else if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        c = lead & 0x1F;
      } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        c = lead & 0x0F;
      } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        c = lead & 0x07;
      } else {
        literal_is_not_valid_utf8();
      }
      if (extra > 0 && i + static_cast<std::size_t>(extra) >= end) literal_is_not_valid_utf8();
      for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) literal_is_not_valid_utf8();
        c = (c << 6) | (next & 0x3F);
      }
      // Overlong three- and four-byte forms, surrogates, beyond U+10FFFF.
      if ((extra == 2 && c < 0x800) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF)) ||
          (c >= 0xD800 && c <= 0xDFFF))
        literal_is_not_valid_utf8();
      bytes[length++] = Byte(c);
      i += static_cast<std::size_t>(extra) + 1;
    }
  }
};

template <std::size_t M>
struct Converted {
  char data[M];
};

// The converted text of a literal, laid out once per distinct literal.
template <Utf8Literal L>
inline constexpr Converted<L.length + 1> kConverted = [] {
  Converted<L.length + 1> out{};
  for (std::size_t i = 0; i < L.length; ++i) out.data[i] = L.bytes[i];
  return out;
}();

static_assert(sizeof("\u00E6") == 3 && "\u00E6"[0] == '\xC3' && "\u00E6"[1] == '\xA6',
              "the narrow execution character set must be UTF-8");

}  // namespace tamlor::code_page

namespace tamlor {

// "sæk"_cp: the Windows-1252 bytes of a UTF-8 literal, as a constant array.
template <code_page::Utf8Literal L>
consteval const auto& operator""_cp() {
  return code_page::kConverted<L>.data;
}

// U'æ'_cp: the Windows-1252 byte of one character.
consteval char operator""_cp(char32_t c) { return code_page::Byte(c); }

}  // namespace tamlor
