// The verb database "verb.db" and the per-language verb lists it holds.
//
// The byte layout is in kernel/verb_db_layout.h. The file is read whole when
// it is opened (a few hundred kilobytes) and closed again; every lookup
// searches the copy in memory.
//
// The reader survives any file: a bad header fails the opening, index records
// with ids outside 1..kMaxLanguageId are skipped, aliases are followed through chains (a
// cycle or a missing target gives an empty list), lists and pointers are kept
// inside the file, and continuation chains are bounded.
#pragma once

#include <cstdint>

#include "kernel/language_tables.h"
#include "kernel/rule_tables.h"
#include "kernel/text.h"
#include "kernel/verb_db_layout.h"

namespace tamlor {

using verbdb_layout::kRulePointerNumberBase;
// Rule texts as read from the file are cut to this length.
inline constexpr int kDbRuleLen = 255;

// One verb as read from the database.
struct TVerbDbEntry {
  Text Name;
  int16_t Model = 0;
  int Position = 0;  // position in its language's list, from 1
  int32_t RulePointer = 0;
  Text Rule;  // at most kDbRuleLen characters
};

// Opens the database and reads its index: 0 on success, -1 when the file is
// missing, unreadable or has no valid header (every list is then empty).
int OpenVerbDatabase(const Text& FileName);
// Why the last opening failed; empty after a successful one.
const Text& VerbDbOpenError();
// A number that changes whenever the database is opened or emptied: caches
// of what the lists said are keyed by it.
uint64_t VerbDbGeneration();
// Empties the per-language tables and drops the copy of the file.
void ClearVerbDbIndex();
// Reads the file and its index into the process-wide tables; True when
// the file was opened and its header was valid.
bool LoadVerbDbIndex(const Text& FileName);
// Reads verb Position (from 1) of a list with Count verbs whose first record
// is FirstRecord (counted from 1). False for a position outside the list or a
// short read.
bool ReadVerbDbRecord(int Count, int32_t FirstRecord, int Position, TVerbDbEntry& Entry);

// The infinitive at Position of a language (empty outside 1..VerbCount); on
// success Rule receives the verb's own rule (at most 240 characters) and Model
// its signed model number; on failure both are left as they were.
Text GetVerbEntry(int Language, int Position, Text& Rule, int32_t& Model);
Text GetVerbName(int Language, int Position);
// The signed model number at Position; 0 outside the list.
int32_t GetVerbModel(int Language, int Position);
// Number of verbs in a language's list (0 without a list).
int16_t VerbCount(int Language);

// Looks an infinitive up (with the language's reflexive spellings built from
// Particle) and gives its model number; Found tells whether the list has it,
// Rule receives its own rule (plus the separable-prefix rule for the Germanic
// languages that have one). An unlisted verb, or one listed without a model,
// gets the guessed model. Sets CurrentLanguage. The answers are remembered
// until the database is opened again or a language is registered.
int LookUpVerb(int Language, const Text& Infinitive, const Text& Particle, bool& Found, Text& Rule);
// Name when listed, else the first infinitive after it in sort order; empty
// when Name sorts after the last one.
Text FindNearestVerb(int Language, const Text& Name);
// True when Name is in the language's list.
bool VerbExists(int Language, const Text& Name);

}  // namespace tamlor
