/*
 * Holds a picture as 24-bit pixels, turns it into the bytes of an uncompressed BMP file and writes
 * that under a free name in the flag folder. SetSize comes first, since pixels outside the current
 * size are ignored. WriteFlagFile joins folder and name directly, so it needs the closing slash
 * that FlagFolder adds.
 */
#include "objectmodel/bitmap.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace tamlor {

namespace {

void PutLe(std::string& out, uint32_t value, int bytes) {
  // Lowest byte first, whatever the byte order of the machine.
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

constexpr int kFlagNames = 1234;
constexpr int kRandomTries = 64;

std::string FlagName(const std::string& folder, int number) {
  return folder + "tamlor5" + std::to_string(number) + ".$$$";
}

// Writes all of bytes to fd; false on an error.
bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // A write may take only part of the bytes, so the loop goes on from where it stopped.
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

void TBitmap::SetSize(int width, int height) {
  // Negative sizes become 0, and all pixels start white, dropping any earlier picture.
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
  pixels_.assign(static_cast<size_t>(width_) * height_, 0xFFFFFF);
}

void TBitmap::SetPixel(int x, int y, uint32_t rgb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = rgb & 0xFFFFFF;
}

uint32_t TBitmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

std::string TBitmap::BitmapFileBytes() const {
  // BMP rows are padded to a multiple of 4 bytes: width 5 needs 15 bytes and takes 16.
  const uint32_t rowBytes = (static_cast<uint32_t>(width_) * 3 + 3) & ~3u;
  const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(height_);
  std::string out;
  out += "BM";
  PutLe(out, 14 + 40 + imageBytes, 4);
  PutLe(out, 0, 4);
  PutLe(out, 14 + 40, 4);
  PutLe(out, 40, 4);
  PutLe(out, static_cast<uint32_t>(width_), 4);
  PutLe(out, static_cast<uint32_t>(height_), 4);
  PutLe(out, 1, 2);   // planes
  PutLe(out, 24, 2);  // bits per pixel
  PutLe(out, 0, 4);   // no compression
  PutLe(out, imageBytes, 4);
  PutLe(out, 2835, 4);  // 72 dots per inch
  PutLe(out, 2835, 4);
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  // A positive height in the header means the bottom row comes first; within a pixel the order is
  // blue, green, red.
  for (int y = height_ - 1; y >= 0; --y) {
    size_t start = out.size();
    for (int x = 0; x < width_; ++x) {
      uint32_t rgb = Pixel(x, y);
      out += static_cast<char>(rgb & 0xFF);
      out += static_cast<char>((rgb >> 8) & 0xFF);
      out += static_cast<char>((rgb >> 16) & 0xFF);
    }
    out.append(rowBytes - (out.size() - start), '\0');
  }
  return out;
}

std::string WriteFlagFile(const std::string& folder, const TBitmap& bitmap, std::mt19937& random) {
  std::uniform_int_distribution<int> draw(0, kFlagNames - 1);
  std::vector<int> order;
  for (int i = 0; i < kRandomTries; ++i) order.push_back(draw(random));
  const int start = draw(random);
  // After the random tries, every number is tried once from a random start, wrapping round: 1233
  // is followed by 0. A free name is thus found even in a nearly full folder.
  for (int i = 0; i < kFlagNames; ++i) order.push_back((start + i) % kFlagNames);

  const bool empty = bitmap.Width() <= 0;
  for (int number : order) {
    const std::string name = FlagName(folder, number);
    // An empty bitmap gets a name that is not in use, but no file is created.
    if (empty) {
      std::error_code ec;
      if (!std::filesystem::exists(name, ec) && !ec) return name;
      continue;
    }
    // O_EXCL tests and creates in one step, so two processes cannot take the same name. Only a
    // taken name leads to the next try; other errors throw.
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      throw std::runtime_error("Cannot create file \"" + name + "\": " + std::strerror(errno));
    }
    bool written = WriteAll(fd, bitmap.BitmapFileBytes());
    // Closing can report a write error that came late, so it counts as a failure too, and the
    // incomplete file is removed.
    if (::close(fd) != 0) written = false;
    if (!written) {
      ::unlink(name.c_str());
      throw std::runtime_error("Cannot write file \"" + name + "\"");
    }
    return name;
  }
  throw std::runtime_error("No free flag file name in \"" + folder + "\"");
}

std::string FlagFolder(const std::string& htmlFolder, const std::string& dataFolder) {
  std::error_code ec;
  std::string folder = htmlFolder;
  // The HTML folder is used only if it already exists; the data folder is created when needed.
  if (folder.empty() || !std::filesystem::is_directory(folder, ec)) {
    folder = dataFolder;
    std::filesystem::create_directories(folder, ec);
  }
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace tamlor
