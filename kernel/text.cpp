/*
 * Supplies the string functions the rule and display code is built on: line splitting, 1-based
 * slicing and searching, ASCII case handling and number reading. None of them keeps state, and
 * indexes out of range are clamped or give an empty text, 0 or no change instead of an exception.
 * Delete and Insert change their argument in place; the others return a new value.
 */
#include "kernel/text.h"

#include <algorithm>

namespace tamlor {
namespace {

// "\r\n", "\r" and "\n" each end one line. Empty lines in between are kept, but a final line break
// adds none: "a\r\n\nb\n" gives "a", "" and "b".
template <class CharT>
std::vector<std::basic_string<CharT>> SplitLinesOf(std::basic_string_view<CharT> text) {
  std::vector<std::basic_string<CharT>> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != CharT('\r') && text[i] != CharT('\n')) continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == CharT('\r') && i + 1 < text.size() && text[i + 1] == CharT('\n')) ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view text) { return SplitLinesOf(text); }
std::vector<std::u16string> SplitLines(std::u16string_view text) { return SplitLinesOf(text); }

// An index below 1 is moved to 1 without shortening count, so Copy("abcd", -1, 2) gives "ab".
// Callers may pass the result of a failed Pos minus 1 as count, since a negative count gives an
// empty text.
Text Copy(std::string_view s, int index, int count) {
  if (index < 1) index = 1;
  if (count <= 0 || index > Length(s)) return {};
  size_t start = static_cast<size_t>(index - 1);
  size_t n = std::min(static_cast<size_t>(count), s.size() - start);
  return Text(s.substr(start, n));
}

Text CopyFrom(std::string_view s, int index) { return Copy(s, index, Length(s)); }

void Delete(std::string& s, int index, int count) {
  // Unlike in Copy, an index below 1 is not moved to 1 but leaves the text unchanged.
  if (index < 1 || index > Length(s) || count <= 0) return;
  size_t start = static_cast<size_t>(index - 1);
  s.erase(start, std::min(static_cast<size_t>(count), s.size() - start));
}

void Insert(std::string_view src, std::string& dest, int index) {
  if (index < 1) index = 1;
  if (index > Length(dest)) {
    dest.append(src);
    return;
  }
  dest.insert(static_cast<size_t>(index - 1), src);
}

// The result counts from the start of s, not from offset: Pos("a", "banana", 3) is 4. An empty sub
// is never found, so 0 also covers that case.
int Pos(std::string_view sub, std::string_view s, int offset) {
  if (sub.empty() || offset < 1 || offset > Length(s)) return 0;
  size_t p = s.find(sub, static_cast<size_t>(offset - 1));
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

int Pos(char c, std::string_view s, int offset) {
  if (offset < 1 || offset > Length(s)) return 0;
  size_t p = s.find(c, static_cast<size_t>(offset - 1));
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

// Differs from LastPos for an empty sub, which gives 0 here and length + 1 there.
int LastPosOf(std::string_view sub, std::string_view s) {
  if (sub.empty() || sub.size() > s.size()) return 0;
  size_t p = s.rfind(sub);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

Text LeftStr(std::string_view s, int n) {
  if (n <= 0) return {};
  return Text(s.substr(0, std::min(static_cast<size_t>(n), s.size())));
}

Text RightStr(std::string_view s, int n) {
  if (n <= 0) return {};
  size_t k = std::min(static_cast<size_t>(n), s.size());
  return Text(s.substr(s.size() - k));
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() &&
         s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// One pass from left to right that never looks at inserted text again, so to may contain from:
// replacing "aa" by "b" in "aaa" gives "ba".
Text ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
  if (from.empty()) return Text(s);
  Text out;
  size_t i = 0;
  while (true) {
    size_t p = s.find(from, i);
    if (p == std::string_view::npos) break;
    out.append(s.substr(i, p - i));
    out.append(to);
    i = p + from.size();
  }
  out.append(s.substr(i));
  return out;
}

// Bytes outside a to z stay as they are whatever the C locale, including accented letters of an
// 8-bit code page.
Text UpperAscii(std::string_view s) {
  Text r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

Text LowerAscii(std::string_view s) {
  Text r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

bool SameTextAscii(std::string_view a, std::string_view b) {
  return a.size() == b.size() && UpperAscii(a) == UpperAscii(b);
}

Text IntToStr(long long v) { return std::to_string(v); }

Text StringOfChar(char c, int count) {
  return count > 0 ? Text(static_cast<size_t>(count), c) : Text();
}

// Control characters are trimmed along with spaces. The unsigned casts keep bytes above 127, which
// may be negative as plain char, from being trimmed too.
Text Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return Text(s.substr(b, e - b));
}

// Leading spaces, one sign and a base prefix are read in that order, so "$1F" gives 31 and "-0x10"
// gives -16. "12ab" gives 12 with ok false, and a text without digits gives 0 with ok false.
long long ValPrefix(std::string_view s, bool* ok) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool neg = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
    neg = s[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  long long v = 0;
  size_t digits = 0;
  for (; i < s.size(); ++i) {
    char c = s[i];
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      break;
    // Below 2^56 one more digit keeps v under 2^60 even in base 16, so neither v nor -v can
    // overflow. Later digits are still consumed, which lets the test for a whole number reach the
    // end of the text.
    if (v < (1LL << 56)) v = v * base + d;
    ++digits;
  }
  bool whole = digits > 0 && i == s.size();
  if (ok) *ok = whole;
  return neg ? -v : v;
}

// The text has to be a number to its very end: "12ab" and "7 " both give def.
long long StrToIntDef(std::string_view s, long long def) {
  bool ok = false;
  long long v = ValPrefix(s, &ok);
  return ok ? v : def;
}

}  // namespace tamlor
