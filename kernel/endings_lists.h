// The constant ending lists, kept in three data files by language group.
// Only kernel/endings.cpp reads them.
#pragma once

#include <span>

namespace tamlor {

// One language's list as its chunks: chunk c holds slots 4c+1 to 4c+4, each
// field followed by a comma.
struct EndingList {
  int language;
  std::span<const char* const> chunks;
};

std::span<const EndingList> RomanceEndingLists();
std::span<const EndingList> GermanicEndingLists();
std::span<const EndingList> OtherEndingLists();

}  // namespace tamlor
