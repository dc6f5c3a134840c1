// The input tables of the languages that show their words in letters or a
// script of their own: each defined in the language's folder (typing.cpp) and
// named by its descriptor (LanguageDescriptor::typing, kernel/typing.h).
#pragma once

#include <cstddef>

#include "kernel/typing.h"

namespace tamlor::typing {

extern const TypingTable kRomanian;
extern const TypingTable kLatin;
extern const TypingTable kOldEnglish;
extern const TypingTable kOldSwedish;
extern const TypingTable kWelsh;
extern const TypingTable kGothic;
extern const TypingTable kOldNorse;
extern const TypingTable kProtoNorse;
extern const TypingTable kRunicSwedish;
extern const TypingTable kYiddish;
extern const TypingTable kTurkish;
extern const TypingTable kRussian;
extern const TypingTable kHindi;
extern const TypingTable kUrdu;
extern const TypingTable kTamil;
extern const TypingTable kSeto;
extern const TypingTable kHausa;
extern const TypingTable kLingala;
extern const TypingTable kHittite;
extern const TypingTable kProtoIndoEuropean;
extern const TypingTable kRomany;

// A letter of a script with the notation's spelling of it, and the spelling
// of a letter in a table of them (nullptr when the table lacks it): the
// syllable readers of the scripts written with vowel signs.
struct ScriptLetter {
  char16_t letter;
  const char* spelling;
};
template <size_t N>
const char* Find(const ScriptLetter (&table)[N], char16_t c) {
  for (const ScriptLetter& l : table)
    if (l.letter == c) return l.spelling;
  return nullptr;
}

// The long vowels with a macron as the classical notations write them (ä for
// ā ...), shared by Latin, Old English, Old Swedish and Runic Swedish.
extern const TypedSpelling kMacronVowels[10];

}  // namespace tamlor::typing
