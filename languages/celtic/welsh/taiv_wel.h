// The Welsh verb (language 29): analysis of an infinitive (verb-noun) into a
// verb record and the routines that build each tense from it. The finite
// tenses have seven persons (first singular to third plural, then the
// impersonal form). Each routine returns a forms string, written in the
// language's transcription ("y^" for y with circumflex).
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "kernel/verb_record.h"
#include "languages/common/module_tables.h"

namespace tamlor::Conj_wel {

// The language's rule table, ending list and verb list.
inline constexpr int kLanguage = 29;
inline constexpr auto& GetRule = common::RuleOf<kLanguage>;
inline constexpr auto& GetEnding = common::EndingOf<kLanguage>;
// The listed (or guessed) model of the word, its own rule cut to a rule's
// length. The word is looked up as typed, with nothing appended.
int LookUpVerb(std::string_view word, Text& rule, bool& found);

// The vowel marks of the endings: "e%" becomes "ë+" and "o~" becomes "ô+";
// any other "%" or "~" goes.
Text ResolveVowelMarks(std::string_view forms);

}  // namespace tamlor::Conj_wel

namespace tamlor::Taiv_wel {

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// Indicative (Mood 0) or subjunctive (Mood 1) present.
Text Present(TVerbRecord rec);
// Indicative (Mood 0) or subjunctive (Mood 1) imperfect.
Text Past(TVerbRecord rec);
Text Preterite(TVerbRecord rec);
Text Future(TVerbRecord rec);
Text Pluperfect(TVerbRecord rec);
Text Imperative(TVerbRecord rec);
Text Infinitive(TVerbRecord rec);
// The verbal adjective.
Text Participle(TVerbRecord rec);

}  // namespace tamlor::Taiv_wel
