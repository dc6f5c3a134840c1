// Safe helpers for the 8-bit text semantics the linguistic code is written in:
// 1-based positions, Copy/Delete/Insert that clamp, reading outside a text
// yields the zero character, and fixed-length cuts (30, 240, 255 characters).
// Texts are std::string holding Windows-1252 bytes. No helper here ever
// indexes a string out of range.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tamlor {

using Text = std::string;

// Capacities of the fixed-length texts.
inline constexpr int kShortLen = 30;   // stems, verbs handed to the lookup
inline constexpr int kRuleLen = 240;   // a rule text
inline constexpr int kMaxShort = 255;  // any short text

inline int Length(std::string_view s) { return static_cast<int>(s.size()); }

// Character at 1-based position; '\0' outside the text.
inline char CharAt(std::string_view s, int pos) {
  return (pos >= 1 && pos <= Length(s)) ? s[static_cast<size_t>(pos - 1)] : '\0';
}
// Unsigned byte at 1-based position; 0 outside the text.
inline unsigned char ByteAt(std::string_view s, int pos) {
  return static_cast<unsigned char>(CharAt(s, pos));
}
// First and last character, '\0' for an empty text.
inline char FirstChar(std::string_view s) { return CharAt(s, 1); }
inline char LastChar(std::string_view s) { return CharAt(s, Length(s)); }

// Sets the character at a 1-based position; does nothing outside the text.
inline void SetCharAt(std::string& s, int pos, char c) {
  if (pos >= 1 && pos <= Length(s)) s[static_cast<size_t>(pos - 1)] = c;
}

// Copy(s, index, count): index below 1 counts as 1, a count past the end is cut.
Text Copy(std::string_view s, int index, int count);
// Copy from index to the end.
Text CopyFrom(std::string_view s, int index);
// Delete(s, index, count): nothing happens for an index outside the text.
void Delete(std::string& s, int index, int count);
// Insert(src, dest, index): index below 1 inserts in front, past the end appends.
void Insert(std::string_view src, std::string& dest, int index);
// Position of the first occurrence of sub at or after offset (1-based); 0 when none.
int Pos(std::string_view sub, std::string_view s, int offset = 1);
int Pos(char c, std::string_view s, int offset = 1);
// Position of the last occurrence of sub; 0 when none.
int LastPosOf(std::string_view sub, std::string_view s);

// The first n characters (all when shorter), the last n characters.
Text LeftStr(std::string_view s, int n);
Text RightStr(std::string_view s, int n);
// Cut to a fixed capacity, as assigning to a fixed-length text does.
inline Text Cut(std::string_view s, int capacity) { return LeftStr(s, capacity); }
inline Text Short30(std::string_view s) { return Cut(s, kShortLen); }
inline Text Short255(std::string_view s) { return Cut(s, kMaxShort); }

bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);

// Replaces every occurrence of from by to (left to right, no rescanning).
Text ReplaceAll(std::string_view s, std::string_view from, std::string_view to);

// ASCII-only case mapping (letters A-Z/a-z), leaving other bytes alone.
Text UpperAscii(std::string_view s);
Text LowerAscii(std::string_view s);
bool SameTextAscii(std::string_view a, std::string_view b);

Text IntToStr(long long v);
Text StringOfChar(char c, int count);
Text Trim(std::string_view s);

// The lines of a text: CR LF, CR or LF end a line; a final line break makes
// no empty last line.
std::vector<std::string> SplitLines(std::string_view text);
std::vector<std::u16string> SplitLines(std::u16string_view text);

// Text-to-integer conversion that keeps the value of the leading valid part:
// leading blanks skipped, optional sign, "$", "x", "X" or "0x" start hex digits.
// ok tells whether the whole text was read. An empty text gives 0 and ok false.
long long ValPrefix(std::string_view s, bool* ok = nullptr);
// Whole-text conversion with a default for anything that is not a number.
long long StrToIntDef(std::string_view s, long long def);

}  // namespace tamlor
