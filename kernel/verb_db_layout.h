// The byte layout of the verb database "verb.db", shared by its reader
// (kernel/verb_db.cpp) and its builder (tools/verbdb).
//
// The file is a sequence of fixed-length records of L + 13 bytes (L, the text
// width, is the byte at file offset 6 minus 50); all numbers little-endian:
//
//   offset  size  field
//   0       1     text length (0..L)
//   1       L     text, Windows-1252
//   L+1     2     A  verb records: signed model number (negative: not common;
//                    0: no model stored)
//   L+3     2     B  not used
//   L+5     2     C  not used
//   L+7     2     D  index records: number of verbs;
//                    continuation records: not 0 when another piece follows
//   L+9     4     P  index records: first verb record (counted from 0), or
//                    minus the id of the language whose list this one shares;
//                    verb records: rule pointer (0 none; 1..999999 first
//                    continuation record counted from 1; 1000000+n the rule
//                    "F"n)
//
// Record 0 is the header ("Verbs", then the width byte L + 50); records 1..
// are the language index (first text character = language id
// 1..kMaxLanguageId), ended by a record with an empty text. The verb records
// of a language are consecutive and sorted by unsigned bytes; the
// continuation records of the rules follow them.
#pragma once

#include <cstdint>
#include <string_view>

#include "kernel/language_tables.h"

namespace tamlor::verbdb_layout {

// Bytes of a record beyond its text: the length byte and the fields A to P.
inline constexpr int kRecordOverhead = 13;
constexpr int RecordLength(int textWidth) { return textWidth + kRecordOverhead; }

// Offsets inside a record.
inline constexpr int kTextLengthOffset = 0;
inline constexpr int kTextOffset = 1;
constexpr int ModelOffset(int textWidth) { return textWidth + 1; }    // A
constexpr int CountOffset(int textWidth) { return textWidth + 7; }    // D
constexpr int PointerOffset(int textWidth) { return textWidth + 9; }  // P

// The header record: its text begins with kHeaderMagic; the byte at file
// offset kWidthOffset (the text's sixth character) is L + kWidthBias.
inline constexpr std::string_view kHeaderMagic = "Verbs";
inline constexpr int kWidthOffset = kTextOffset + static_cast<int>(kHeaderMagic.size());
inline constexpr int kWidthBias = 50;
// The width byte is at most 255.
inline constexpr int kMaxTextWidth = 255 - kWidthBias;
// The builder's smallest width: the header text must hold the magic and the
// width byte.
inline constexpr int kMinBuildTextWidth = kWidthOffset;
inline constexpr int kMaxRecordLength = RecordLength(kMaxTextWidth);

// Index records: the first text character is the language id; an alias
// record's text is the id followed by kAliasName, its pointer minus the
// target id. A record with an empty text ends the index.
inline constexpr std::string_view kAliasName = "alias";
constexpr int32_t AliasPointer(int targetLanguage) { return -targetLanguage; }
constexpr bool IsAliasPointer(int64_t pointer) { return pointer < 0; }
constexpr int64_t AliasTarget(int64_t pointer) { return -pointer; }

// Verb counts are 16-bit.
inline constexpr int kMaxVerbsPerLanguage = INT16_MAX;

// Rule pointers from this value on carry the rule "F"n themselves; below it
// a positive pointer is the first continuation record (counted from 1).
inline constexpr int32_t kRulePointerNumberBase = 1000000;
// Continuation records: field D is kMorePieces when another piece follows,
// kLastPiece on the last one.
inline constexpr int16_t kMorePieces = 1;
inline constexpr int16_t kLastPiece = 0;
// The longest rule the builder stores.
inline constexpr int kMaxStoredRuleLength = 240;

// Little-endian fields.
inline int16_t Int16At(const unsigned char* b) {
  return static_cast<int16_t>(static_cast<uint16_t>(b[0] | (b[1] << 8)));
}
inline int32_t Int32At(const unsigned char* b) {
  return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                              (static_cast<uint32_t>(b[2]) << 16) |
                              (static_cast<uint32_t>(b[3]) << 24));
}
inline void PutInt16(unsigned char* b, int16_t v) {
  const auto u = static_cast<uint16_t>(v);
  b[0] = static_cast<unsigned char>(u & 0xFF);
  b[1] = static_cast<unsigned char>(u >> 8);
}
inline void PutInt32(unsigned char* b, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>((u >> (8 * i)) & 0xFF);
}

}  // namespace tamlor::verbdb_layout
