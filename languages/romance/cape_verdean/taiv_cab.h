// The Cape Verdean verb: its last letter marks its class and changes
// between the active and the passive; the stems of both voices, the
// infinitive, and the present and past of each voice.
#pragma once

#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_cab {

inline constexpr int kLanguage = 32;

// Fills Stem (without its class letter), Model, VerbClass, Rule and
// FoundInDatabase; an infinitive ending in " sig" is taken without it.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);
// The stem with the class letter of the active (the infinitive's own).
Text ActiveStem(const TVerbRecord& rec);
// The stem with the class letter of the passive and of the past.
Text PassiveStem(const TVerbRecord& rec);
Text Infinitive(TVerbRecord rec);
// Present, active (Mood 0) or passive (Mood 1).
Text Present(TVerbRecord rec);
// Past, active (Mood 0) or passive (Mood 1).
Text Past(TVerbRecord rec);

}  // namespace tamlor::Taiv_cab
