#include "paradigmcore/flags.h"

#include <cstdint>
#include <map>
#include <stdexcept>
#include <vector>

namespace tamlor::sto {

namespace {

void Put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& out, uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

}  // namespace

std::string FlagBitmap(std::string_view text) {
  std::map<char, uint32_t> palette;
  std::vector<std::string_view> rows;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == '#') continue;
    if (line.size() == 9 && line[1] == ' ' && line[2] == '#') {
      palette[line[0]] = static_cast<uint32_t>(std::stoul(std::string(line.substr(3)), nullptr, 16));
    } else {
      rows.push_back(line);
    }
  }
  if (rows.size() != kFlagHeight) throw std::runtime_error("a flag has 14 rows");
  std::string pixels;
  // Bottom row first; 60 bytes a row need no padding.
  for (int y = kFlagHeight - 1; y >= 0; --y) {
    if (rows[y].size() != kFlagWidth) throw std::runtime_error("a flag row has 20 pixels");
    for (char c : rows[y]) {
      auto it = palette.find(c);
      if (it == palette.end()) throw std::runtime_error(std::string("unknown flag colour ") + c);
      pixels += static_cast<char>(it->second & 0xFF);
      pixels += static_cast<char>((it->second >> 8) & 0xFF);
      pixels += static_cast<char>((it->second >> 16) & 0xFF);
    }
  }
  std::string out = "BM";
  Put32(out, static_cast<uint32_t>(54 + pixels.size()));
  Put32(out, 0);
  Put32(out, 54);
  Put32(out, 40);
  Put32(out, kFlagWidth);
  Put32(out, kFlagHeight);
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);
  Put32(out, static_cast<uint32_t>(pixels.size()));
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  return out + pixels;
}

}  // namespace tamlor::sto
