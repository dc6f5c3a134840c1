// The Finnish verb (language 10): analysis of an infinitive into a verb
// record, the stem machinery the tenses share (verb types, vowel harmony,
// syllables, consonant gradation) and the routines that build each tense
// and nominal form. Each routine returns a forms string. Texts are
// Windows-1252.
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_suo {

inline constexpr int kLanguage = 10;

// Fills Stem, Model, VerbClass (the verb type 1-6, 0 when the ending is not
// known), SubClass (1 for front vowel harmony), Reflexive, Rule and
// FoundInDatabase.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// The verb type 0-6 of the record's Stem (the whole infinitive); harmony
// receives 1 for a word ending in "ä", model the model guessed from the
// ending.
int ClassifyInfinitive(const TVerbRecord& rec, int& harmony, int& model);
// True when the infinitive (the record's Stem, with SubClass the harmony
// flag) is not to be conjugated.
bool IsRejectedInfinitive(const TVerbRecord& rec);

bool IsConsonant(char c);
bool IsKPT(char c);
// The first vowel of the word, '\0' when it has none.
char FirstVowel(std::string_view word);

// The word with "-" between its syllables.
Text Syllabify(std::string_view word);
int SyllableCount(std::string_view syllabified);
// Only the boundary before the last syllable kept.
Text KeepLastHyphen(std::string_view syllabified);
Text RemoveHyphens(std::string_view word);
// The weak and the strong grade of a word with one "-"; a changed word
// starts with "*".
Text WeakGrade(std::string_view word);
Text StrongGrade(std::string_view word, int model, int verbType);

// The tense routines: Mood 0 the active (six persons), Mood 1 the passive
// (affirmative and negative form); Compound 1 asks for the auxiliary's
// forms of a compound tense.
Text Present(const TVerbRecord& rec);
Text Past(TVerbRecord rec);
Text Conditional(TVerbRecord rec);
Text Potential(TVerbRecord rec);
Text Imperative(const TVerbRecord& rec);

// The first infinitive; withRule applies the verb rule's "0x".
Text Infinitive(TVerbRecord rec, int withRule);
// The I to V infinitive and an empty sixth item (passive: II and III only).
Text Infinitives(const TVerbRecord& rec);
// Participle 1 (present), 2 (past) or 3 (agent); any other index is empty.
Text Participle(const TVerbRecord& rec, int index);

}  // namespace tamlor::Taiv_suo
