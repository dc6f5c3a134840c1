// Extra information of a verb, from "extra.key" + "extra.txt".
//
// "extra.key" holds 10-byte little-endian records sorted by verb number: the
// number (32-bit), a 16-bit field nobody reads, and the offset of one piece of
// text in "extra.txt" (32-bit). The records of one verb stand together, piece
// 0 first. "extra.txt" holds at each offset a length byte and that many bytes
// of Windows-1252 HTML.
#pragma once

#include <string>

#include "kernel/text.h"

namespace tamlor {

// The text of piece `piece` of verb number high * 32768 + low, or empty text.
// Throws when one of the two files cannot be opened.
Text FindExtraRecord(const std::string& dataFolder, int high, int low, int piece);

// The verb's extra information: its pieces 0, 1, 2, ... joined, up to the
// first empty one. Empty for a number below 1 or when a file is missing.
Text ReadExtraInfo(const std::string& dataFolder, int number);

}  // namespace tamlor
