#include "selvan8/accentfinder.h"

#include <cstdio>

namespace tamlor {

namespace {
constexpr char kPad = '\x01';
constexpr int kMaxRecordLength = 255;
}  // namespace

TAccentFinder::TAccentFinder(const std::string& fileName) {
  if (!file_.Open(fileName)) return;
  // The record length is where the first padding run ends, and a record is at
  // most 255 bytes, so the first 256 bytes tell it.
  std::string head = file_.Read(0, kMaxRecordLength + 1);
  size_t pad = head.find(kPad);
  if (pad == std::string::npos) return;
  size_t end = head.find_first_not_of(kPad, pad);
  if (end == std::string::npos) {
    // The run reaches the end of what was read: a file of a single record
    // ends there; anything longer is not this layout.
    if (static_cast<int64_t>(head.size()) != file_.Size()) return;
    end = head.size();
  }
  if (end > static_cast<size_t>(kMaxRecordLength)) return;
  recordLength_ = static_cast<int32_t>(end);
  int64_t count = file_.Size() / recordLength_;
  recordCount_ = count > INT32_MAX ? INT32_MAX : static_cast<int32_t>(count);
}

Text TAccentFinder::ReadRecord(int index) {
  if (index < 0 || index >= recordCount_) return {};
  std::string rec = file_.Read(static_cast<int64_t>(index) * recordLength_, recordLength_);
  size_t pad = rec.find(kPad);
  if (pad != std::string::npos) rec.resize(pad);
  return rec;
}

Text TAccentFinder::Lookup(int languageId, const Text& word) {
  if (recordCount_ <= 0) return {};
  char id[16];
  std::snprintf(id, sizeof id, "%.4X", static_cast<unsigned>(languageId));
  const Text key = Text(id) + word + ">";
  int lo = 0;
  int hi = recordCount_ - 1;
  while (lo <= hi) {
    int mid = lo + (hi - lo) / 2;
    Text rec = ReadRecord(mid);
    size_t gt = rec.find('>');
    Text recKey = gt == Text::npos ? rec : rec.substr(0, gt + 1);
    int c = key.compare(recKey);
    if (c == 0) return rec.substr(gt + 1);
    if (c < 0)
      hi = mid - 1;
    else
      lo = mid + 1;
  }
  return {};
}

}  // namespace tamlor
