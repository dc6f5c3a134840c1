// Verb-shape services of the verb lookup: the model guesser, which maps an
// infinitive's ending to a model number of the language's rule table (each
// language keeps its ending tests in its descriptor), and the
// prefix detectors of German, Dutch, Middle High German, Afrikaans and Yiddish,
// which tell whether an infinitive begins with a separable or an inseparable
// prefix.
//
// A prefix detector returns either the empty text or "/" followed by one rule
// fragment, "0c{>p}" for a separable prefix p, "0d{>p}" for an inseparable one
// (and "0e{>p}" for a prefix used both ways); the stacking detectors (level 0)
// may add a second "/" + fragment for a prefix that follows a separable one.
// Level is 0 for the outer call; at level 1 nothing is stacked.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "kernel/letters.h"
#include "kernel/text.h"

namespace tamlor {

// Model number guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(uint32_t language, const Text& word);

// The prefix rule of an infinitive in a language with prefix rules (its
// descriptor's prefixRule at level 0); empty for the other languages.
Text GetPrefixRule(int languageId, const Text& word);

// A prefix of a language's list and how it is used.
enum class PrefixKind { Separable, Inseparable, BothWays };
struct PrefixEntry {
  std::string_view prefix;
  PrefixKind kind;
};
// One detector over a language's list (longer prefixes before the shorter ones
// they begin with): "/" + fragment of the first prefix the word begins with,
// plus, when stacks is set and at level 0, the fragment of a prefix that
// follows a separable one unless the rest is stopBefore.
Text DetectPrefix(int level, const Text& word, std::span<const PrefixEntry> list, bool stacks,
                  std::string_view stopBefore = {});

// The small word helpers the guesser works with, in their own namespace.
namespace prefix {

// The last n characters of word, or word itself when it has n or fewer.
Text WordEnding(const Text& word, int n);
// Number of characters of word found in the vowel table (letters.h, whose
// IsVowel the guessers use too).
int CountVowels(const Text& word);
// True when the last vowel of word is "i" or "\xED"; false for an empty word,
// a word without either and a word ending in "aigh".
bool LastVowelIsI(const Text& word);
// Searching from the second-to-last character towards the start: true when
// the first vowel met is "a".
bool VowelBeforeLastIsA(const Text& word);

// One ending test of a guesser: a word ending in `ending` gets `model`.
struct EndingTest {
  std::string_view ending;
  int model;
};
using EndingTests = std::initializer_list<EndingTest>;
bool EndsIn(const Text& word, std::string_view ending);
bool EndsInAny(const Text& word, std::initializer_list<std::string_view> endings);
// The model of the first test that holds; -1 (or otherwise) when none does.
int FirstMatch(const Text& word, EndingTests tests);
int FirstMatchOr(const Text& word, EndingTests tests, int otherwise);
// The k-th letter from the end (1 = last); a position before the first letter
// reads the first letter.
char LetterFromEnd(const Text& word, int k);

}  // namespace prefix
}  // namespace tamlor
