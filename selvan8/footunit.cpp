/*
 * Looks up a verb's extra text piece by piece in a sorted key file and joins the pieces.
 * ReadExtraInfo asks FindExtraRecord for pieces 0, 1, 2 and so on until one comes back empty; each
 * request opens both files and searches again, so no state is kept between calls.
 */
#include "selvan8/footunit.h"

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

}  // namespace

Text FindExtraRecord(const std::string& dataFolder, int high, int low, int piece) {
  RecordFile keys;
  RecordFile text;
  OpenOrThrow(keys, InFolder(dataFolder, "extra.key"));
  OpenOrThrow(text, InFolder(dataFolder, "extra.txt"));
  const int64_t key = static_cast<int64_t>(high) * 32768 + low;
  const int64_t count = keys.Size() / kRecordLength;
  // Checked after the files are opened, so a missing file throws even for a negative piece.
  if (piece < 0) return {};

  // The first record whose number is not below the key.
  int64_t lo = 0, hi = count;
  while (lo < hi) {
    int64_t mid = lo + (hi - lo) / 2;
    int32_t n = 0;
    if (!NumberOf(keys, mid, n)) return {};
    if (n < key)
      lo = mid + 1;
    else
      hi = mid;
  }
  // lo is piece 0 of the verb if it has one. Stepping past its last piece lands on another number
  // or the end, which the next test turns into empty text.
  int64_t at = lo + piece;
  int32_t n = 0;
  int32_t offset = 0;
  if (at >= count || !NumberOf(keys, at, n) || n != key) return {};
  if (!keys.ReadInt32(at * kRecordLength + 6, offset)) return {};
  std::string len = text.Read(offset, 1);
  if (len.size() != 1) return {};
  int size = static_cast<unsigned char>(len[0]);
  std::string piece_text = text.Read(static_cast<int64_t>(offset) + 1, size);
  if (static_cast<int>(piece_text.size()) != size) return {};  // truncated file
  return piece_text;
}

Text ReadExtraInfo(const std::string& dataFolder, int number) {
  if (number < 1) return {};
  std::error_code ec;
  if (!std::filesystem::is_regular_file(InFolder(dataFolder, "extra.key"), ec) ||
      !std::filesystem::is_regular_file(InFolder(dataFolder, "extra.txt"), ec))
    return {};
  Text info;
  // A verb has at most as many pieces as the key file has records.
  for (int piece = 0;; ++piece) {
    Text part;
    try {
      // 40000 is split into 1 and 7232, which the callee joins again as 1 * 32768 + 7232.
      part = FindExtraRecord(dataFolder, number / 32768, number % 32768, piece);
    } catch (const std::exception&) {
      // A failed opening ends the loop like an empty piece and keeps the text joined so far.
      part.clear();
    }
    if (part.empty()) break;
    info += part;
  }
  return info;
}

}  // namespace tamlor
