// The Dutch verb (language 24): analysis of an infinitive into a verb record
// and the routines that build each tense from it. Each routine returns a
// forms string of six persons or of one form.
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_ned {

// Fills Stem, Model, Rule, FoundInDatabase, VerbClass, Auxiliary and
// Reflexive.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

Text Infinitive(TVerbRecord rec);
Text Present(TVerbRecord rec);
Text Past(TVerbRecord rec);
// "zal" (TenseVariant 1) or "zou" (TenseVariant 0) and the infinitive.
Text FutureAndConditional(TVerbRecord rec);
// The past participle.
Text Participle(TVerbRecord rec);
// The present participle.
Text SecondParticiple(TVerbRecord rec);
// Person 2 only.
Text Imperative(TVerbRecord rec);

// The last vowel of the word doubled and marked: "lop" gives "l+oop".
Text DoubleLastVowel(std::string_view word);
// form + ending; a "t" after a final "t" is not written twice ("zet+").
Text AppendEnding(std::string_view form, std::string_view ending);
// Each alternative without its first letters (as many as the prefix has) and
// with the prefix behind: "opbelt" and "op" give "belt op".
Text SplitPrefix(std::string_view form, std::string_view prefix);

}  // namespace tamlor::Taiv_ned
