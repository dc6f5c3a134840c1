/*
 * Escapes text for display and reads input lines in bounded memory. EscapeControls moves along by
 * the length SequenceLength finds at each position, where 0 marks a byte to escape alone.
 * ReadBoundedLine works separately, byte by byte, and tells an empty line from the end of input.
 */
#include "tools/cli/terminal_text.h"

namespace tamlor {

namespace {

// The length of the UTF-8 sequence at text[i], 0 when none starts there.
size_t SequenceLength(const std::string& text, size_t i) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char c = b(i);
  size_t n = 0;
  unsigned int value = 0;
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    value = c & 0x1Fu;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    value = c & 0x0Fu;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    value = c & 0x07u;
  } else {
    return 0;
  }
  if (i + n > text.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0u) != 0x80u) return 0;
    // For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
    value = (value << 6) | (b(i + k) & 0x3Fu);
  }
  // Overlong forms, surrogates and values above U+10FFFF are not UTF-8.
  if ((n == 3 && (value < 0x800 || (value >= 0xD800 && value <= 0xDFFF))) ||
      (n == 4 && (value < 0x10000 || value > 0x10FFFF)))
    return 0;
  return n;
}

}  // namespace

std::string EscapeControls(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const size_t n = SequenceLength(text, i);
    if (n == 0 || c < 0x20 || c == 0x7F) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
      // Moving on by one byte lets a valid sequence right after a bad byte still be recognised.
      ++i;
    } else if (n == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
      const auto d = static_cast<unsigned char>(text[i + 1]);
      out += "\\u00";
      out += kHex[d >> 4];
      out += kHex[d & 15];
      i += 2;
    } else {
      out.append(text, i, n);
      i += n;
    }
  }
  return out;
}

LineRead ReadBoundedLine(std::istream& in, std::string& line, size_t maxBytes) {
  line.clear();
  bool any = false;
  bool tooLong = false;
  for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
    any = true;
    if (c == '\n') break;
    // The one spare byte is for a CR. With maxBytes 4, "abcd" CR LF fits once the CR is dropped,
    // while "abcde" LF stays at five bytes and is reported too long.
    if (line.size() < maxBytes + 1)
      line.push_back(static_cast<char>(c));
    else
      tooLong = true;
  }
  // An empty line has set any through its LF, so only exhausted input ends here.
  if (!any) return LineRead::kEnd;
  if (!line.empty() && line.back() == '\r' && !tooLong) line.pop_back();
  if (tooLong || line.size() > maxBytes) {
    line.resize(maxBytes);
    return LineRead::kTooLong;
  }
  return LineRead::kLine;
}

}  // namespace tamlor
