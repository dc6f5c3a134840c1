// Per-language constant tables, indexed by language id 1..120: display name,
// SIL code (upper case, the code clients select a language by), unit code
// (lower case, the suffix of the language's units) and family lineage (from
// the widest group to the narrowest, separated by ", "). A language is offered
// exactly when its unit code is not empty. Texts are Windows-1252.
#pragma once

#include <array>
#include <string_view>

#include "kernel/pstring.h"

namespace tamlor {

inline constexpr int kMaxLanguageId = 120;
inline constexpr int kNameCapacity = 25;
inline constexpr int kCodeCapacity = 5;
inline constexpr int kUnitCodeCapacity = 3;

// The tables themselves; entry 0 is unused and empty. Reading them directly
// needs an id in 0..kMaxLanguageId: prefer the accessors below.
using LanguageTable = std::array<std::string_view, kMaxLanguageId + 1>;
extern const LanguageTable LanguageNames;
extern const LanguageTable LanguageCodes;
extern const LanguageTable LanguageUnitCodes;
extern const LanguageTable LanguageFamilies;

// Entries by id; empty for an id outside 1..120 or an id without an entry.
Text LanguageName(int id);
Text LanguageCode(int id);      // SIL code
Text LanguageUnitCode(int id);
Text LanguageFamily(int id);

// True when the id names an offered language (its unit code is not empty).
bool IsOfferedLanguage(int id);

// The id of the offered language named by a SIL code ("SPA") or a unit code
// ("esp"), compared without regard to case, or by its id in decimal ("1").
// 0 when no offered language matches.
int FindLanguageId(std::string_view code);

}  // namespace tamlor
