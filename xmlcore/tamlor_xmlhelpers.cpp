/*
 * Turns short text fields into numbers, bytes and day counts, and day counts back into text, with
 * no state kept between calls. The hexadecimal readers build on each other: HexBytes cuts pairs
 * for HexToInt, which checks the length and leaves the digits to HexToIntAnyLength. A bad
 * hexadecimal digit passes as 0, whereas ParseDmyDate reports bad input through its result.
 */
#include "xmlcore/tamlor_xmlhelpers.h"

#include <stdexcept>

namespace tamlor {

int LetterIndex(std::string_view text) {
  static constexpr std::string_view kAlphabet = "_abcdefghijklmnopqrstuvwxyz";
  if (text.empty()) return -1;
  const size_t at = kAlphabet.find(text.front());
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

int32_t LanguageCodeNumber(std::string_view code) {
  if (code.size() < 3 || code.size() > 5) return -1;
  int32_t value = 0;
  // "eng" has the digits 5, 14 and 7, so its value is 5 * 729 + 14 * 27 + 7 = 4030. Five digits
  // stay below 27^5 = 14348907, well inside 32 bits.
  for (size_t i = 0; i < code.size(); ++i) value = value * 27 + LetterIndex(code.substr(i, 1));
  return value;
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

namespace {

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

}  // namespace

int32_t HexToIntAnyLength(std::string_view text) {
  // Eight places would pass the 32-bit place value of the reader.
  if (text.size() >= 8) throw std::overflow_error("Integer overflow");
  int32_t value = 0;
  for (char c : text) value = value * 16 + DigitValue(c);
  return value;
}

int32_t HexToInt(std::string_view text) {
  if (text.size() % 2 != 0) return 0;
  return HexToIntAnyLength(text);
}

std::string HexBytes(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size() / 2);
  // Testing at + 1 leaves only whole pairs: "4D2" gives the single byte 0x4D.
  for (size_t at = 0; at + 1 < text.size(); at += 2)
    bytes.push_back(static_cast<char>(HexToInt(text.substr(at, 2))));
  return bytes;
}

}  // namespace tamlor

#include <chrono>
#include <ctime>

namespace tamlor {

namespace {

// Days between 1 January 1970 and 30 December 1899.
constexpr int kEpochShift = 25569;

}  // namespace

bool ParseDmyDate(std::string_view text, double& date) {
  int parts[3] = {0, 0, 0};
  size_t lengths[3] = {0, 0, 0};
  int field = 0;
  for (char c : text) {
    if (c == '.') {
      // A third dot fails here, before field could index past the arrays of three.
      if (++field > 2) return false;
    } else if (c >= '0' && c <= '9') {
      // The limit of four digits also keeps parts from overflowing, however long the text is.
      if (++lengths[field] > 4) return false;
      parts[field] = parts[field] * 10 + (c - '0');
    } else {
      return false;
    }
  }
  if (field != 2 || lengths[0] < 1 || lengths[0] > 2 || lengths[1] < 1 || lengths[1] > 2 ||
      lengths[2] != 4)
    return false;
  using namespace std::chrono;
  const year_month_day ymd{year(parts[2]), month(static_cast<unsigned>(parts[1])),
                           day(static_cast<unsigned>(parts[0]))};
  // ok() rejects days such as 31.4.2001, but chrono accepts the year 0, which needs its own test.
  // date is written only after both tests pass.
  if (!ymd.ok() || parts[2] < 1) return false;
  date = static_cast<double>(sys_days(ymd).time_since_epoch().count() + kEpochShift);
  return true;
}

std::string FormatDmy(double date) {
  using namespace std::chrono;
  const year_month_day ymd{sys_days(days(static_cast<long>(date) - kEpochShift))};
  return std::to_string(static_cast<unsigned>(ymd.day())) + "." +
         std::to_string(static_cast<unsigned>(ymd.month())) + "." +
         std::to_string(static_cast<int>(ymd.year()));
}

std::string TodayDmy() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::to_string(local.tm_mday) + "." + std::to_string(local.tm_mon + 1) + "." +
         std::to_string(local.tm_year + 1900);
}

}  // namespace tamlor
