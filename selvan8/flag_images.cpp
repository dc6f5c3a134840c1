/*
 * Keeps a fixed-size list of optional pictures and fills it from a line-based text of flags. Both
 * TDataModule1 constructors go through Load, which builds one flag at a time in a local palette
 * and bitmap and stores it when the next flag line or the end of the text is reached. A malformed
 * line ends the load with an exception, so no half-filled module is left. Draw later copies a
 * stored picture out pixel by pixel.
 */
#include "selvan8/flag_images.h"

#include <stdexcept>
#include <string>

#include "kernel/text.h"
#include "objectmodel/resources.h"

namespace tamlor {

TImageList::TImageList(int count, int width, int height)
    : width_(width), height_(height), images_(static_cast<size_t>(count)) {}

bool TImageList::HasImage(int index) const {
  return index >= 0 && index < Count() && images_[static_cast<size_t>(index)].has_value();
}

void TImageList::SetImage(int index, TBitmap image) {
  if (index < 0 || index >= Count()) throw std::out_of_range("image index out of range");
  images_[static_cast<size_t>(index)] = std::move(image);
}

void TImageList::Draw(TBitmap& bitmap, int index) const {
  if (!HasImage(index)) return;
  const TBitmap& image = *images_[static_cast<size_t>(index)];
  bitmap.SetSize(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) bitmap.SetPixel(x, y, image.Pixel(x, y));
  }
}

TDataModule1::TDataModule1() {
  if (std::optional<std::string_view> text = FindResource("TDATAMODULE1")) Load(*text);
}

TDataModule1::TDataModule1(std::string_view text) { Load(text); }

void TDataModule1::Load(std::string_view text) {
  int number = 0;
  // number is captured by reference, so a message names the line being read; a flag with too few
  // rows is noticed only at the next "@flag" line or at the end.
  auto fail = [&](const std::string& message) {
    throw std::runtime_error("flag list, line " + std::to_string(number) + ": " + message);
  };
  int id = -1;
  uint32_t palette[26] = {};
  bool known[26] = {};
  TBitmap image;
  int row = 0;
  auto finish = [&] {
    if (id < 0) return;
    if (row != kFlagHeight)
      fail("flag " + std::to_string(id) + " has " + std::to_string(row) + " rows");
    Flags.SetImage(id, image);
  };
  for (const std::string& line : SplitLines(text)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("@flag ", 0) == 0) {
      finish();
      size_t end = line.find(' ', 6);
      // In "@flag 22 x y" the space is found at 8, so two characters are taken from 6: "22".
      const std::string digits = line.substr(6, end == std::string::npos ? end : end - 6);
      if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos ||
          digits.size() > 4) {
        fail("\"" + digits + "\" is not a language id");
      }
      id = std::stoi(digits);
      if (id >= Flags.Count()) fail("language id " + digits + " is outside the flag list");
      // finish() has already stored the previous flag, so an id repeated directly after itself is
      // caught too.
      if (Flags.HasImage(id)) fail("language id " + digits + " has two flags");
      // Colours do not carry over: a flag defines its symbols before the rows that use them.
      std::fill(std::begin(known), std::end(known), false);
      image.SetSize(kFlagWidth, kFlagHeight);
      row = 0;
      continue;
    }
    if (id < 0) fail("a line before the first \"@flag\"");
    if (line.size() == 8 && line[1] == ' ' && line[0] >= 'a' && line[0] <= 'z') {
      const std::string hex = line.substr(2);
      if (hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        fail("\"" + hex + "\" is not a colour");
      }
      palette[line[0] - 'a'] = static_cast<uint32_t>(std::stoul(hex, nullptr, 16));
      known[line[0] - 'a'] = true;
      continue;
    }
    if (static_cast<int>(line.size()) != kFlagWidth) fail("a row must have 20 symbols");
    if (row >= kFlagHeight) fail("a flag has 14 rows");
    for (int x = 0; x < kFlagWidth; ++x) {
      const char s = line[static_cast<size_t>(x)];
      if (s < 'a' || s > 'z' || !known[s - 'a'])
        fail(std::string("symbol ") + s + " has no colour");
      image.SetPixel(x, row, palette[s - 'a']);
    }
    ++row;
  }
  // No "@flag" line follows the last flag, so it is stored here.
  finish();
}

}  // namespace tamlor
