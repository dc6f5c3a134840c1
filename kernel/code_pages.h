// Code pages: the table of Windows code page numbers, the conversion of 8-bit
// text to UTF-16 through one of them, and the small converters between UTF-8,
// UTF-16 and Windows-1252 that tools and the object model use at their
// boundaries. Windows-1252 is the system ANSI code page here and has its own
// 256-entry table; the other code pages of the table go through ICU.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "kernel/text.h"

namespace tamlor {

using WideText = std::u16string;

// Index 0..14. Only index 8 (Windows-1252) is used by the engine.
inline constexpr std::array<uint16_t, 15> CodePages = {
    874, 932, 936, 949, 950, 1200, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1361};
inline constexpr uint8_t kAnsiCodePageIndex = 8;
inline constexpr uint16_t kAnsiCodePage = 1252;

// The UTF-16 character of one Windows-1252 byte (0x80-0x9F included: the
// euro sign, curly quotes, dashes, "Š", "œ" ...; the five bytes the code page
// leaves undefined map to the C1 control of the same value).
char16_t Win1252ToChar(unsigned char byte);
// The Windows-1252 byte of one UTF-16 character; false when the code page
// cannot hold it.
bool CharToWin1252(char16_t c, unsigned char& byte);

// 8-bit text to UTF-16 through a code page given by number. The whole text is
// converted, however long. A code page this system cannot convert with (1200,
// 1361, any number outside the table) gives an empty text.
WideText AnsiToUnicodeCP(uint16_t codePage, std::string_view text);
// The same with the code page looked up in CodePages; an index outside the
// table gives an empty text.
WideText AnsiToUnicode(uint8_t codePageIndex, std::string_view text);
// UTF-16 to the system ANSI code page; a character it cannot hold becomes "?".
Text UnicodeToAnsi(std::u16string_view text);

// Raised by the strict converters below for ill-formed input or a character
// that the target cannot hold. The message names the character and where it
// stands.
class EncodingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// UTF-8 <-> UTF-16. Ill-formed UTF-8 or an unpaired surrogate raises
// EncodingError.
WideText Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view text);
// UTF-8 <-> Windows-1252. A character outside Windows-1252 raises
// EncodingError; Win1252ToUtf8 never fails.
Text Utf8ToWin1252(std::string_view utf8);
std::string Win1252ToUtf8(std::string_view text);
// The same appended to out (one buffer reused for many texts).
void AppendWin1252AsUtf8(std::string& out, std::string_view text);
// UTF-16 to Windows-1252, raising EncodingError for a character the code
// page cannot hold.
Text Utf16ToWin1252(std::u16string_view text);

}  // namespace tamlor
