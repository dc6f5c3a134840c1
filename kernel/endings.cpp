#include "kernel/endings.h"

#include <array>
#include <string_view>

#include "kernel/endings_lists.h"
#include "kernel/language_tables.h"

namespace tamlor {
namespace {

using ListIndex = std::array<const EndingList*, kMaxLanguageId + 1>;

ListIndex BuildIndex() {
  ListIndex index{};
  for (auto group : {RomanceEndingLists(), GermanicEndingLists(), OtherEndingLists()}) {
    for (const EndingList& list : group) {
      if (list.language >= 1 && list.language <= kMaxLanguageId) index[static_cast<size_t>(list.language)] = &list;
    }
  }
  return index;
}

const EndingList* ListOf(int language) {
  static const ListIndex index = BuildIndex();
  if (language < 1 || language > kMaxLanguageId) return nullptr;
  return index[static_cast<size_t>(language)];
}

// The text of one chunk of a language's list; empty past the last chunk.
std::string_view GetEndingChunk(const EndingList& list, uint32_t chunk) {
  if (chunk >= list.chunks.size()) return {};
  return list.chunks[chunk];
}

// Slot of the field just before a language's pronoun row.
int PronounBase(int language) {
  switch (language) {
    case 11: case 13: case 14: case 17: case 20: case 21: case 28:
    case 31: case 32: case 33: case 34: case 35: case 36: case 37: case 38: case 39: case 40: case 41:
    case 45: case 46: case 47: case 48: case 49: case 50:
    case 69: case 70: case 71: case 72: case 73: case 74: case 75: case 76:
    case 86: case 87: case 91: case 97: case 103: case 108: case 110: case 119: case 120:
      return 6;
    case 29: case 30: case 99:
      return 7;
    case 10:
      return 12;
    case 22: case 24: case 25: case 26: case 67: case 77:
      return 48;
    case 3:
      return 72;
    case 6: case 8: case 12: case 16: case 44: case 55: case 56: case 65:
      return 84;
    case 1: case 5:
      return 90;
    case 18: case 23: case 27:
      return 102;
    case 7:
      return 108;
    case 4:
      return 126;
    case 15: case 83:
      return 136;
    case 2:
      return 138;
    case 9:
      return 240;
    default:
      return 0;
  }
}

// Distance from the pronoun row to the second row: the number of persons.
int SecondRowOffset(int language) {
  switch (language) {
    case 15: case 83:
      return 8;
    case 29: case 30: case 99:
      return 7;
    default:
      return 6;
  }
}

}  // namespace

Text GetEnding(int language, int slot) {
  const EndingList* list = ListOf(language);
  if (list == nullptr || slot < 1) return {};
  const int chunk = (slot - 1) / 4;
  const int field = (slot - 1) % 4;
  std::string_view text = GetEndingChunk(*list, static_cast<uint32_t>(chunk));
  for (int i = 0; i < field; ++i) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return {};
  return Text(text.substr(0, comma));
}

Text GetPronoun(int language, bool reflexive, int person) {
  int slot = PronounBase(language) + person;
  if (reflexive) slot += SecondRowOffset(language);
  return GetEnding(language, slot);
}

}  // namespace tamlor
