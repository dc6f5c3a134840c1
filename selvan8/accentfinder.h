// Accent finder: the accented spelling of a lemma typed without its accents,
// from "accent.db". The file is a sorted run of fixed-length records with no
// header; each record holds "%.4X" of the language id, the word as typed, ">"
// and the accented lemma, padded with 0x01 bytes. The record length is not
// stored: it is where the first run of 0x01 bytes ends.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/text.h"
#include "selvan8/record_file.h"

namespace tamlor {

class TAccentFinder {
 public:
  // Opens the file; a missing file or one without the padding layout has no records.
  explicit TAccentFinder(const std::string& fileName);

  // The text of a record (up to its padding); empty outside 0..count-1.
  Text ReadRecord(int index);
  // The accented spelling of word in a language, or empty text.
  Text Lookup(int languageId, const Text& word);

  int32_t RecordLength() const { return recordLength_; }
  int32_t RecordCount() const { return recordCount_; }

 private:
  int32_t recordLength_ = 0;
  int32_t recordCount_ = 0;
  RecordFile file_;
};

}  // namespace tamlor
