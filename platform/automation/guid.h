// 128-bit identifiers of interfaces, classes and type libraries, written in
// their usual text form with braces: {0E4CED84-08FD-4A03-92B0-6F87FEA8D1F9}.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/automation/export.h"

namespace tamlor {

struct TAMLOR_AUTOMATION_API Guid {
  uint32_t data1 = 0;
  uint16_t data2 = 0;
  uint16_t data3 = 0;
  std::array<uint8_t, 8> data4{};

  // Parses "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (hex digits in either case,
  // braces required); nullopt for anything else.
  static constexpr std::optional<Guid> TryParse(std::string_view text);
  // For identifiers written in the source: a malformed text fails to compile
  // when used in a constant expression.
  static consteval Guid Literal(std::string_view text) {
    auto g = TryParse(text);
    if (!g) throw std::invalid_argument("malformed GUID literal");
    return *g;
  }

  // Upper-case text with braces.
  std::string ToString() const;
  constexpr bool IsNull() const { return *this == Guid{}; }

  friend constexpr bool operator==(const Guid&, const Guid&) = default;
};

namespace guid_detail {
constexpr int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
// Reads `digits` hex digits at `pos`; false when one is not a hex digit.
constexpr bool ReadHex(std::string_view text, size_t pos, size_t digits, uint64_t& out) {
  out = 0;
  for (size_t i = 0; i < digits; ++i) {
    int v = HexValue(text[pos + i]);
    if (v < 0) return false;
    out = out * 16 + static_cast<uint64_t>(v);
  }
  return true;
}
}  // namespace guid_detail

constexpr std::optional<Guid> Guid::TryParse(std::string_view text) {
  // {8-4-4-4-12}: 38 characters.
  if (text.size() != 38 || text.front() != '{' || text.back() != '}') return std::nullopt;
  if (text[9] != '-' || text[14] != '-' || text[19] != '-' || text[24] != '-') return std::nullopt;
  Guid g;
  uint64_t v = 0;
  if (!guid_detail::ReadHex(text, 1, 8, v)) return std::nullopt;
  g.data1 = static_cast<uint32_t>(v);
  if (!guid_detail::ReadHex(text, 10, 4, v)) return std::nullopt;
  g.data2 = static_cast<uint16_t>(v);
  if (!guid_detail::ReadHex(text, 15, 4, v)) return std::nullopt;
  g.data3 = static_cast<uint16_t>(v);
  constexpr size_t kBytePos[8] = {20, 22, 25, 27, 29, 31, 33, 35};
  for (size_t i = 0; i < 8; ++i) {
    if (!guid_detail::ReadHex(text, kBytePos[i], 2, v)) return std::nullopt;
    g.data4[i] = static_cast<uint8_t>(v);
  }
  return g;
}

}  // namespace tamlor

template <>
struct std::hash<tamlor::Guid> {
  size_t operator()(const tamlor::Guid& g) const noexcept {
    uint64_t h = (uint64_t{g.data1} << 32) ^ (uint64_t{g.data2} << 16) ^ g.data3;
    for (uint8_t b : g.data4) h = h * 131 + b;
    return static_cast<size_t>(h);
  }
};
