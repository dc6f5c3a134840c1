/*
 * Reads options from an override text first, then from the lines of a file, and falls back to the
 * caller's default. ReadBool rests on ReadInteger, and that on ReadString, so all three follow the
 * same lookup.
 */
#include "objectmodel/readini.h"

#include <fstream>
#include <iterator>
#include <limits>

namespace tamlor {

Text ExtractOverride(std::string_view name, std::string_view overrideText) {
  int p = Pos(name, overrideText);
  if (p == 0) return {};
  // Positions are 1-based and 0 means not found. For "es.voseo" in "es.voseo=1&", p is 1, from is
  // 10 and amp is 11, so one character, "1", is copied.
  int from = p + Length(name) + 1;  // past the name and its "="
  int amp = Pos('&', overrideText, from);
  if (amp == 0) return {};
  return Copy(overrideText, from, amp - from);
}

TReadIniFile::TReadIniFile(const std::string& fileName, std::string_view overrideText)
    : override_(overrideText) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  lines_ = SplitLines(text);
}

Text TReadIniFile::ReadString(std::string_view section, std::string_view key,
                              std::string_view def) const {
  const Text name = Text(section) + "." + Text(key);
  // A name found here ends the lookup even when its value is empty; the file is not asked.
  if (!override_.empty() && Pos(name, override_) > 0) return ExtractOverride(name, override_);
  if (lines_.empty()) return Text(def);

  const Text sectionTag = LowerAscii("[" + Text(section) + "]");
  size_t i = 0;
  while (i < lines_.size() && Pos(sectionTag, LowerAscii(lines_[i])) == 0) ++i;
  if (i == lines_.size()) return Text(def);

  const Text keyTag = LowerAscii(Text(key) + "=");
  for (++i; i < lines_.size(); ++i) {
    const Text& line = lines_[i];
    // Tested before the "[" check, so a line beginning with "[" can still supply the key.
    if (Pos(keyTag, LowerAscii(line)) > 0) return CopyFrom(line, Pos('=', line) + 1);
    if (FirstChar(line) == '[') break;
  }
  return Text(def);
}

namespace {

// A whole signed decimal number after optional leading blanks.
bool ParseDecimal(std::string_view s, int& value) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  if (i == s.size()) return false;
  long long v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
    // Lets 2147483648 through, because a minus sign makes it the smallest int, and stops long
    // inputs before v can overflow.
    if (v > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return false;
  }
  if (negative) v = -v;
  if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return false;
  value = static_cast<int>(v);
  return true;
}

}  // namespace

int TReadIniFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
  int value = 0;
  return ParseDecimal(ReadString(section, key, IntToStr(def)), value) ? value : def;
}

bool TReadIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  switch (ReadInteger(section, key, def ? 1 : 0)) {
    case 0: return false;
    case 1: return true;
    default: return def;
  }
}

}  // namespace tamlor
