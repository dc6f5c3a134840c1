// The Turkish module (language 31): the analysis of an infinitive with its
// model guesser, the infinitive, and every finite tense built from the
// templates of the language's ending list.
#pragma once

#include "kernel/verb_record.h"

namespace tamlor::Taiv_tur {

inline constexpr int kLanguage = 31;

// Stem (the infinitive less "mak"/"mek"), Model (listed or guessed; 0 for a
// word that is no infinitive), SubClass (1: front vowels), Rule and
// FoundInDatabase.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// The infinitive: the stem and "mak" or "mek".
Text Infinitive(TVerbRecord rec);

// The six persons of tense `code` (31-146) of group `group`; `column`
// (affirmative, interrogative, negative, negative interrogative) is implied
// by the code.
Text NumberedTense(TVerbRecord rec, int group, int column, int code);

// The model of an unlisted infinitive from the vowels of its stem; 0 when the
// stem has no vowel.
int GuessModel(const Text& infinitive);

// The last vowel of a word followed by the one before it (a blank when there
// is only one); empty without vowels.
Text LastTwoVowels(const Text& word);

// "X(Y;-Z)W" becomes "XYW;XZW"; any other form is returned as it is.
Text ExpandParentheses(const Text& form);

}  // namespace tamlor::Taiv_tur
