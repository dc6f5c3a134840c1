// The Hausa verb (language id 99): analysis of a listed verb and the routines
// of the root, the verbal noun and the aspects. A subject-and-aspect marker
// stands before the verb; forms strings of the finite aspects have seven
// persons (the seventh impersonal), the imperative six.
#pragma once

#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_hau {

// Stem (long vowels as capitals), Model (0 for a verb the list lacks), Rule,
// FoundInDatabase.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);
Text Infinitive(TVerbRecord rec);
Text VerbalNoun(TVerbRecord rec);
// Completive (Mood 0), relative completive (Mood 1), negative (Compound 1).
Text Completive(TVerbRecord rec);
// Continuative, relative continuative (Mood 1), negative (Compound 1).
Text Continuative(TVerbRecord rec);
Text Habitual(TVerbRecord rec);
// Subjunctive (TenseVariant 0), future (1) and indefinite future (1, Mood 1).
Text FutureAndSubjunctive(TVerbRecord rec);
Text Imperative(TVerbRecord rec);

// Every doubled vowel, plain or low, as its capital.
Text LongVowels(const Text& word);
// With the grave-accent sign as mark: the text with its last low tone raised.
Text RaiseLastLowTone(const Text& mark, const Text& text);
// Every plain vowel low, then the last low tone raised again.
Text LowHighTone(const Text& text);

// Registers the descriptor, and with it the module, for language 99.
void Register();

}  // namespace tamlor::Taiv_hau
