// Read-only access to the lookup files of the data folder: reads at byte
// offsets that never go past the end of the file. A read that would is short
// (or empty), and callers treat a short read as "no such record".
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace tamlor {

class RecordFile {
 public:
  RecordFile() = default;
  explicit RecordFile(const std::string& fileName) { Open(fileName); }

  bool Open(const std::string& fileName) {
    file_.close();
    file_.clear();
    size_ = 0;
    file_.open(fileName, std::ios::binary);
    if (!file_) return false;
    file_.seekg(0, std::ios::end);
    std::streamoff end = file_.tellg();
    if (end < 0) {
      file_.close();
      return false;
    }
    size_ = static_cast<int64_t>(end);
    return true;
  }
  bool IsOpen() const { return file_.is_open(); }
  int64_t Size() const { return size_; }

  // Up to count bytes from offset; fewer (or none) near or past the end.
  std::string Read(int64_t offset, int64_t count) {
    std::string out;
    if (!file_.is_open() || offset < 0 || count <= 0 || offset >= size_) return out;
    if (count > size_ - offset) count = size_ - offset;
    out.resize(static_cast<size_t>(count));
    file_.clear();
    file_.seekg(offset);
    file_.read(out.data(), count);
    out.resize(static_cast<size_t>(file_.gcount()));
    return out;
  }

  // Little-endian signed integers; false when the bytes are not all there.
  bool ReadInt16(int64_t offset, int16_t& v) {
    std::string b = Read(offset, 2);
    if (b.size() != 2) return false;
    v = static_cast<int16_t>(static_cast<uint16_t>(Byte(b, 0) | (Byte(b, 1) << 8)));
    return true;
  }
  bool ReadInt32(int64_t offset, int32_t& v) {
    std::string b = Read(offset, 4);
    if (b.size() != 4) return false;
    uint32_t u = Byte(b, 0) | (Byte(b, 1) << 8) | (Byte(b, 2) << 16) | (Byte(b, 3) << 24);
    v = static_cast<int32_t>(u);
    return true;
  }

 private:
  static uint32_t Byte(const std::string& b, size_t i) { return static_cast<unsigned char>(b[i]); }

  std::ifstream file_;
  int64_t size_ = 0;
};

}  // namespace tamlor
