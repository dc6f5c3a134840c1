#include "selvan8/extra_info.h"

#include <filesystem>
#include <stdexcept>

#include "selvan8/record_file.h"

namespace tamlor {

namespace {

constexpr int64_t kRecordLength = 10;

std::string InFolder(const std::string& folder, const char* name) {
  return (std::filesystem::path(folder) / name).string();
}

void OpenOrThrow(RecordFile& f, const std::string& path) {
  if (!f.Open(path)) throw std::runtime_error("cannot open \"" + path + "\"");
}

// The verb number of record i; false when the record is not whole.
bool NumberOf(RecordFile& keys, int64_t i, int32_t& number) {
  return keys.ReadInt32(i * kRecordLength, number);
}

// The two files of the extra information, opened once per lookup.
struct ExtraFiles {
  RecordFile keys;
  RecordFile text;
  int64_t count = 0;

  explicit ExtraFiles(const std::string& dataFolder) {
    OpenOrThrow(keys, InFolder(dataFolder, "extra.key"));
    OpenOrThrow(text, InFolder(dataFolder, "extra.txt"));
    count = keys.Size() / kRecordLength;
  }

  // The first record whose number is not below the key; -1 when a record in
  // the way cannot be read.
  int64_t FirstOf(int64_t key) {
    int64_t lo = 0, hi = count;
    while (lo < hi) {
      int64_t mid = lo + (hi - lo) / 2;
      int32_t n = 0;
      if (!NumberOf(keys, mid, n)) return -1;
      if (n < key)
        lo = mid + 1;
      else
        hi = mid;
    }
    return lo;
  }

  // The text of record at when it belongs to the key; empty otherwise.
  Text Piece(int64_t at, int64_t key) {
    int32_t n = 0;
    int32_t offset = 0;
    if (at < 0 || at >= count || !NumberOf(keys, at, n) || n != key) return {};
    if (!keys.ReadInt32(at * kRecordLength + 6, offset)) return {};
    std::string len = text.Read(offset, 1);
    if (len.size() != 1) return {};
    int size = static_cast<unsigned char>(len[0]);
    std::string piece_text = text.Read(static_cast<int64_t>(offset) + 1, size);
    if (static_cast<int>(piece_text.size()) != size) return {};  // truncated file
    return piece_text;
  }
};

int64_t ExtraKey(int high, int low) { return static_cast<int64_t>(high) * 32768 + low; }

}  // namespace

Text FindExtraRecord(const std::string& dataFolder, int high, int low, int piece) {
  ExtraFiles files(dataFolder);
  if (piece < 0) return {};
  const int64_t key = ExtraKey(high, low);
  const int64_t first = files.FirstOf(key);
  return first < 0 ? Text() : files.Piece(first + piece, key);
}

Text ReadExtraInfo(const std::string& dataFolder, int number) {
  if (number < 1) return {};
  std::error_code ec;
  if (!std::filesystem::is_regular_file(InFolder(dataFolder, "extra.key"), ec) ||
      !std::filesystem::is_regular_file(InFolder(dataFolder, "extra.txt"), ec))
    return {};
  Text info;
  try {
    // One opening and one search; the pieces follow each other in the key file.
    ExtraFiles files(dataFolder);
    const int64_t key = ExtraKey(number / 32768, number % 32768);
    const int64_t first = files.FirstOf(key);
    for (int64_t at = first; first >= 0; ++at) {
      Text part = files.Piece(at, key);
      if (part.empty()) break;
      info += part;
    }
  } catch (const std::exception&) {
    // A file that cannot be opened gives what was read.
  }
  return info;
}

}  // namespace tamlor
