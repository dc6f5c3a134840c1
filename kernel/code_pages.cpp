/*
 * Converts text between Windows-1252, UTF-8 and UTF-16 around one 32-entry table for bytes
 * 0x80-0x9F. CharToWin1252 searches it from character to byte, and the UTF-8 table is computed
 * from it, so the directions agree. The strict converters share two decoding loops, which check
 * the input and hand each code point with its position to a callback that appends the output. The
 * lenient ones write "?" for a character without a byte, or return an empty text when ICU cannot
 * convert.
 */
#include "kernel/code_pages.h"

#include "kernel/utf8.h"

#include <unicode/ucnv.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace tamlor {
namespace {

// Windows-1252 bytes 0x80-0x9F; every other byte has the code point of its value.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// The UTF-8 bytes of each Windows-1252 byte: length, then up to three bytes.
struct Utf8Bytes {
  unsigned char length;
  char bytes[3];
};
// Evaluated at compile time. Byte 0x80, for example, is U+20AC and gets length 3 with the bytes E2
// 82 AC. Three bytes suffice because no code point of Windows-1252 reaches 0x10000.
constexpr std::array<Utf8Bytes, 256> MakeUtf8Table() {
  std::array<Utf8Bytes, 256> table{};
  for (int b = 0; b < 256; ++b) {
    const char32_t cp =
        (b >= 0x80 && b <= 0x9F) ? kHighControls[b - 0x80] : static_cast<char32_t>(b);
    Utf8Bytes& e = table[static_cast<size_t>(b)];
    if (cp < 0x80) {
      e = {1, {static_cast<char>(cp), 0, 0}};
    } else if (cp < 0x800) {
      e = {2, {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F)), 0}};
    } else {
      e = {3,
           {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
            static_cast<char>(0x80 | (cp & 0x3F))}};
    }
  }
  return table;
}
constexpr std::array<Utf8Bytes, 256> kUtf8Of = MakeUtf8Table();

std::string Hex(char32_t cp) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
  return buf;
}

// Being noreturn, it lets the decoders leave cp, n and min unset on the branch that calls it.
[[noreturn]] void Fail(const std::string& what, size_t offset) {
  throw EncodingError(what + " at offset " + std::to_string(offset));
}

// Decodes UTF-8 code point by code point; f receives (code point, offset).
template <typename F>
void ForEachUtf8(std::string_view s, F f) {
  size_t i = 0;
  while (i < s.size()) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    char32_t cp;
    size_t n;
    char32_t min;
    if (b < 0x80) {
      cp = b, n = 1, min = 0;
    } else if ((b & 0xE0) == 0xC0) {
      cp = b & 0x1F, n = 2, min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      cp = b & 0x0F, n = 3, min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      cp = b & 0x07, n = 4, min = 0x10000;
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "0x%02X", b);
      Fail(std::string("ill-formed UTF-8 (byte ") + buf + ")", i);
    }
    // Must come before the loop below, which reads s[i + k] without a bounds check of its own.
    if (i + n > s.size()) Fail("truncated UTF-8 sequence", i);
    for (size_t k = 1; k < n; ++k) {
      unsigned char c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) Fail("ill-formed UTF-8 sequence", i);
      cp = (cp << 6) | (c & 0x3F);
    }
    // The minimum for the sequence length rejects overlong spellings: C1 81 decodes to 0x41, but
    // two bytes must hold at least 0x80. Values above U+10FFFF and encoded surrogates are refused
    // as well, so the callback receives valid code points.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
      Fail("ill-formed UTF-8 sequence", i);
    f(cp, i);
    i += n;
  }
}

// Decodes UTF-16 code point by code point; f receives (code point, index).
template <typename F>
void ForEachUtf16(std::u16string_view s, F f) {
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
        s[i + 1] <= 0xDFFF) {
      // Each half carries ten bits above the 0x10000 base: D83D DE00 gives 0x10000 + 0xF400 +
      // 0x200 = U+1F600. The extra step of i then passes over the low half.
      f(0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00), i);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      Fail("unpaired surrogate " + Hex(c), i);
    } else {
      f(c, i);
    }
  }
}

void AppendUtf16(WideText& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    // Reverses the sum in ForEachUtf16. The remaining 20 bits are split ten and ten, so U+1F600
    // becomes D83D DE00.
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

unsigned char ToWin1252OrFail(char32_t cp, size_t offset) {
  unsigned char b;
  // The range test has to precede the cast, which would drop the high bits and turn U+10041 into
  // "A".
  if (cp > 0xFFFF || !CharToWin1252(static_cast<char16_t>(cp), b))
    Fail("character " + Hex(cp) + " has no Windows-1252 form", offset);
  return b;
}

WideText ConvertWithIcu(uint16_t codePage, std::string_view text) {
  // UTF-16 is no multi-byte code page, and Johab has no converter here.
  if (codePage == 1200 || codePage == 1361) return {};
  std::string name = "windows-" + std::to_string(codePage);
  UErrorCode err = U_ZERO_ERROR;
  std::unique_ptr<UConverter, decltype(&ucnv_close)> conv(ucnv_open(name.c_str(), &err),
                                                          &ucnv_close);
  if (U_FAILURE(err) || !conv) return {};
  // Two UTF-16 units for each input byte, plus two spare. Should the result still not fit, ICU
  // reports a failure and the caller gets an empty text, never a cut one. On success the resize
  // below trims the buffer to the n units written.
  WideText out(text.size() * 2 + 2, u'\0');
  err = U_ZERO_ERROR;
  int32_t n = ucnv_toUChars(conv.get(), reinterpret_cast<UChar*>(out.data()),
                            static_cast<int32_t>(out.size()), text.data(),
                            static_cast<int32_t>(text.size()), &err);
  if (U_FAILURE(err) || n < 0) return {};
  out.resize(static_cast<size_t>(n));
  return out;
}

}  // namespace

char16_t Win1252ToChar(unsigned char byte) {
  return (byte >= 0x80 && byte <= 0x9F) ? kHighControls[byte - 0x80] : char16_t{byte};
}

bool CharToWin1252(char16_t c, unsigned char& byte) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
    byte = static_cast<unsigned char>(c);
    return true;
  }
  // The undefined bytes stand in the table as their own value, so U+0081 returns byte 0x81,
  // whereas U+0080 is absent from it and is refused.
  for (int i = 0; i < 32; ++i) {
    if (kHighControls[i] == c) {
      byte = static_cast<unsigned char>(0x80 + i);
      return true;
    }
  }
  return false;
}

WideText AnsiToUnicodeCP(uint16_t codePage, std::string_view text) {
  if (codePage != kAnsiCodePage) return ConvertWithIcu(codePage, text);
  WideText out;
  out.reserve(text.size());
  for (char c : text) out.push_back(Win1252ToChar(static_cast<unsigned char>(c)));
  return out;
}

WideText AnsiToUnicode(uint8_t codePageIndex, std::string_view text) {
  if (codePageIndex >= CodePages.size()) return {};
  return AnsiToUnicodeCP(CodePages[codePageIndex], text);
}

Text UnicodeToAnsi(std::u16string_view text) {
  Text out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    // A surrogate pair is one character and becomes one "?".
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF)
      ++i;
    // After a pair, c still holds its high half. Like an unpaired surrogate, that has no byte,
    // which yields the single "?".
    unsigned char b;
    out.push_back(CharToWin1252(c, b) ? static_cast<char>(b) : '?');
  }
  return out;
}

WideText Utf8ToUtf16(std::string_view utf8) {
  WideText out;
  out.reserve(utf8.size());
  ForEachUtf8(utf8, [&](char32_t cp, size_t) { AppendUtf16(out, cp); });
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  ForEachUtf16(text, [&](char32_t cp, size_t) { AppendUtf8(out, cp); });
  return out;
}

Text Utf8ToWin1252(std::string_view utf8) {
  Text out;
  out.reserve(utf8.size());
  // The reported position counts bytes of the UTF-8 input, not characters; Utf16ToWin1252 counts
  // UTF-16 units instead.
  ForEachUtf8(utf8, [&](char32_t cp, size_t at) {
    out.push_back(static_cast<char>(ToWin1252OrFail(cp, at)));
  });
  return out;
}

void AppendWin1252AsUtf8(std::string& out, std::string_view text) {
  // Room for the longest result (three bytes a letter) and eight bytes more:
  // ASCII goes over in stores of eight bytes, each letter outside it writes
  // its three table bytes, and the next store overwrites what is not kept.
  const size_t at = out.size();
  // The resize may move the buffer, so p is taken only afterwards, and text must not be a view
  // into out.
  out.resize(at + 3 * text.size() + 8);
  char* p = out.data() + at;
  const char* s = text.data();
  const size_t n = text.size();
  size_t i = 0;
  auto letter = [&](unsigned char b) {
    const Utf8Bytes& e = kUtf8Of[b];
    // Copying a fixed three bytes avoids a branch on the length. Only e.length of them count,
    // since p moves no further than that.
    std::memcpy(p, e.bytes, 3);
    p += e.length;
  };
  // Each input byte moves p by at most three, so p is at most 3 * i past the start and the
  // eight-byte store ends within the reserved room. memcpy also permits unaligned positions.
  while (i + 8 <= n) {
    uint64_t word = 0;
    std::memcpy(&word, s + i, 8);
    std::memcpy(p, &word, 8);
    // Keeps the top bit of each byte, which is set only outside ASCII. If the byte at index 3 is
    // the first such one, little-endian order has its bit at 31, and 31 / 8 gives 3 bytes to keep;
    // big-endian order counts 24 leading zeros, again 3.
    const uint64_t high = word & 0x8080808080808080ULL;
    if (high == 0) {
      p += 8;
      i += 8;
      continue;
    }
    // The ASCII bytes before the first letter outside it stay where they are.
    const int ascii = std::endian::native == std::endian::little ? std::countr_zero(high) / 8
                                                                 : std::countl_zero(high) / 8;
    p += ascii;
    i += static_cast<size_t>(ascii);
    letter(static_cast<unsigned char>(s[i]));
    ++i;
  }
  // Fewer than eight bytes remain here, so a whole-word load would read past the end of text.
  for (; i < n; ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80)
      *p++ = static_cast<char>(b);
    else
      letter(b);
  }
  // Cuts off the unused room together with leftovers of the wide stores.
  out.resize(static_cast<size_t>(p - out.data()));
}

std::string Win1252ToUtf8(std::string_view text) {
  std::string out;
  AppendWin1252AsUtf8(out, text);
  return out;
}

Text Utf16ToWin1252(std::u16string_view text) {
  Text out;
  out.reserve(text.size());
  ForEachUtf16(text, [&](char32_t cp, size_t at) {
    out.push_back(static_cast<char>(ToWin1252OrFail(cp, at)));
  });
  return out;
}

}  // namespace tamlor
