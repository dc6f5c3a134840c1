// Read-only access to the lookup files of the data folder: reads at byte
// offsets that never go past the end of the file. A read that would is short
// (or empty), and callers treat a short read as "no such record". A file of
// up to kWholeFileLimit bytes (the shipped ones have a few hundred kilobytes
// at most) is read whole when opened and searched in memory; a larger one is
// read record by record.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace tamlor {

class RecordFile {
 public:
  RecordFile() = default;
  explicit RecordFile(const std::string& fileName) { Open(fileName); }

  static constexpr int64_t kWholeFileLimit = 16 * 1024 * 1024;

  bool Open(const std::string& fileName) {
    file_.close();
    file_.clear();
    whole_.clear();
    inMemory_ = false;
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
    if (size_ <= kWholeFileLimit) {
      whole_.resize(static_cast<size_t>(size_));
      file_.seekg(0);
      file_.read(whole_.data(), size_);
      // What could not be read is past the end, as for a file that shrank.
      size_ = static_cast<int64_t>(file_.gcount());
      whole_.resize(static_cast<size_t>(size_));
      file_.close();
      inMemory_ = true;
    }
    return true;
  }
  bool IsOpen() const { return inMemory_ || file_.is_open(); }
  int64_t Size() const { return size_; }

  // Up to count bytes from offset; fewer (or none) near or past the end.
  std::string Read(int64_t offset, int64_t count) {
    std::string out;
    if (!IsOpen() || offset < 0 || count <= 0 || offset >= size_) return out;
    if (count > size_ - offset) count = size_ - offset;
    if (inMemory_) return whole_.substr(static_cast<size_t>(offset), static_cast<size_t>(count));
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
  std::string whole_;  // the file's bytes when inMemory_
  bool inMemory_ = false;
  int64_t size_ = 0;
};

}  // namespace tamlor
