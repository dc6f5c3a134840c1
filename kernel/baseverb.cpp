/*
 * Keeps the data of the current word behind one switch, the type id: setting it to zero or below
 * hides rows, related words and extra information without clearing them, while the same-type list
 * bypasses the switch.
 */
#include "kernel/baseverb.h"

#include <utility>

namespace tamlor {

TBaseverb::TBaseverb(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

TBaseverb::~TBaseverb() = default;

int TBaseverb::InflectionCount() const {
  return typeId_ > 0 ? static_cast<int>(tensesRaw_.size()) : 0;
}

WideText TBaseverb::GetTensesRaw() const {
  if (typeId_ <= 0) return {};
  Text joined;
  for (const Text& row : tensesRaw_) {
    joined += row;
    joined += "\r\n";
  }
  return AnsiToUnicode(kAnsiCodePageIndex, joined);
}

int TBaseverb::RelatedWordCount() const {
  return typeId_ > 0 ? static_cast<int>(relatedWords_.size()) : 0;
}

// The bound comes from RelatedWordCount, which is 0 without a positive type id, so every index is
// then refused.
WideText TBaseverb::GetRelatedWord(int index) const {
  if (index < 0 || index >= RelatedWordCount()) return {};
  return relatedWords_[static_cast<size_t>(index)];
}

Text TBaseverb::GetExtraInfo() const { return typeId_ > 0 ? UnicodeToAnsi(extraInfo_) : Text(); }

bool TBaseverb::VerbExists() const { return typeId_ > 0 && known_; }

WideText TBaseverb::GetSameType(int index) const {
  if (index < 0 || index >= SameTypeCount()) return {};
  return sameTypes_[static_cast<size_t>(index)];
}

}  // namespace tamlor
