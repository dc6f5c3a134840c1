// Small text helpers of the XML language-definition library: the numeric
// value of a language code and the hexadecimal readers used for pictures and
// transliteration tables.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tamlor {

// Position of the first character in "_abcdefghijklmnopqrstuvwxyz" minus 1:
// "_" 0, "a" 1 ... "z" 26; -1 for any other character and for an empty text.
int LetterIndex(std::string_view text);

// Base-27 value of a language code of three, four or five characters (each
// digit the LetterIndex of its character, so characters outside the alphabet
// enter as -1); -1 for any other length.
int32_t LanguageCodeNumber(std::string_view code);

// Value of a hexadecimal text read from its last character to its first;
// "0"-"9", "A"-"F" (any case) are digits, any other character counts 0 but
// keeps its place. 0 for a text of odd length. Texts of eight or more
// characters raise std::overflow_error.
int32_t HexToInt(std::string_view text);
// The same without the odd-length rule; 0 for an empty text.
int32_t HexToIntAnyLength(std::string_view text);

// The bytes of a hexadecimal text, two digits each (HexToInt of each pair);
// a last single digit is ignored.
std::string HexBytes(std::string_view text);

// Whether c is a hexadecimal digit.
bool IsHexDigit(char c);

}  // namespace tamlor

namespace tamlor {

// A date "d.M.yyyy" (day and month of one or two digits, a four-digit year)
// as days since 30 December 1899; false for any other text or an impossible day.
bool ParseDmyDate(std::string_view text, double& date);
// Today's local date as "d.m.yyyy" (no leading zeros).
std::string TodayDmy();
// The date of days since 30 December 1899 as "d.m.yyyy".
std::string FormatDmy(double date);

}  // namespace tamlor
