/*
 * Reads a flag written as text and paints it into a bitmap. All lines are read before a pixel is
 * set, so palette lines may also follow the pixel rows.
 */
#include "paradigmcore/flags.h"

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tamlor::sto {

void DrawFlag(std::string_view text, TBitmap& bitmap) {
  std::map<char, uint32_t> palette;
  std::vector<std::string_view> rows;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == '#') continue;
    // Exactly nine characters, as in "r #FF0000"; a pixel row must have 20, so a valid one cannot
    // be taken for a colour.
    if (line.size() == 9 && line[1] == ' ' && line[2] == '#') {
      palette[line[0]] =
          static_cast<uint32_t>(std::stoul(std::string(line.substr(3)), nullptr, 16));
    } else {
      rows.push_back(line);
    }
  }
  if (rows.size() != kFlagHeight) throw std::runtime_error("a flag has 14 rows");
  bitmap.SetSize(kFlagWidth, kFlagHeight);
  for (int y = 0; y < kFlagHeight; ++y) {
    // Checked while drawing, so a bad row leaves the rows above it already painted.
    if (rows[y].size() != kFlagWidth) throw std::runtime_error("a flag row has 20 pixels");
    for (int x = 0; x < kFlagWidth; ++x) {
      auto it = palette.find(rows[y][x]);
      if (it == palette.end())
        throw std::runtime_error(std::string("unknown flag colour ") + rows[y][x]);
      bitmap.SetPixel(x, y, it->second);
    }
  }
}

}  // namespace tamlor::sto
