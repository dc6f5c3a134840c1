// Ending lists: every built-in language keeps its inflectional endings and its
// two pronoun rows in one constant list of short 8-bit texts in its descriptor
// (languages/<family>/<language>/descriptor.cpp), read field by field by slot
// number (1-based). Fields come back exactly as stored, in the language's
// internal notation, alternatives (";") and marks included.
#pragma once

#include "kernel/text.h"

namespace tamlor {

// GetEnding(language, slot): the field at that slot of the language's list.
// Empty for a language without a list, for slot 0 (and any slot below 1) and
// for a slot past the end of the list.
Text GetEnding(int language, int slot);

// GetPronoun(language, reflexive, person): person (from 1) of the language's
// pronoun row, or of its second row (reflexive pronouns, or another
// per-person set for some languages) when reflexive is set. Person 0 reads
// the field just before the row. Empty for a language without a list.
Text GetPronoun(int language, bool reflexive, int person);

}  // namespace tamlor
