// A small picture in memory (24-bit colour) that can be saved as a Windows
// bitmap file, and the flag files a language object hands out.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace tamlor {

class TBitmap {
 public:
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Resizes to width x height, every pixel white.
  void SetSize(int width, int height);
  // Colour 0xRRGGBB; pixels outside the picture are ignored or read as 0.
  void SetPixel(int x, int y, uint32_t rgb);
  uint32_t Pixel(int x, int y) const;
  // The picture as a Windows bitmap file (BITMAPFILEHEADER, BITMAPINFOHEADER,
  // 24 bits per pixel, rows bottom-up, each padded to 4 bytes).
  std::string BitmapFileBytes() const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
};

// Writes a flag picture under a new name in folder ("/" ends it):
// "tamlor5" + a number below 1234 + ".$$$". The name is drawn at random and
// the file created exclusively, so an existing file is never overwritten and
// two callers never get one name; the draw is bounded: after a run of taken
// names every number is tried in turn. An empty picture (width 0) writes no
// file and gets a name under which no file exists. Throws std::runtime_error
// when every name is taken or the file cannot be written.
std::string WriteFlagFile(const std::string& folder, const TBitmap& bitmap, std::mt19937& random);

// The folder flag files are written to, ending with "/": the HTML folder
// when it exists, else the data folder, made when missing.
std::string FlagFolder(const std::string& htmlFolder, const std::string& dataFolder);

}  // namespace tamlor
