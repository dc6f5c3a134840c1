// The language list, read from the registered language descriptors (each
// language folder's descriptor.cpp): per language id 1..120 the display name,
// the SIL code (upper case, the code clients select a language by), the unit
// code (lower case, the suffix of the language's units) and the family
// lineage (from the widest group to the narrowest, separated by ", "). A
// language is offered exactly when its unit code is not empty. Texts are
// Windows-1252. A client registers its languages (RegisterBuiltInLanguages of
// languages/registry.h) before it asks.
#pragma once

#include <string_view>

#include "kernel/text.h"

namespace tamlor {

inline constexpr int kMaxLanguageId = 120;
inline constexpr int kNameCapacity = 25;
inline constexpr int kCodeCapacity = 5;
inline constexpr int kUnitCodeCapacity = 3;

// Entries by id; empty for an id outside 1..120 or an id without a
// registered descriptor.
Text LanguageName(int id);
Text LanguageCode(int id);  // SIL code
Text LanguageUnitCode(int id);
Text LanguageFamily(int id);

// True when the id names an offered language (its unit code is not empty).
bool IsOfferedLanguage(int id);

// The id of the offered language named by a SIL code ("SPA") or a unit code
// ("esp"), compared without regard to case, or by its id in decimal ("1").
// 0 when no offered language matches.
int FindLanguageId(std::string_view code);

}  // namespace tamlor
