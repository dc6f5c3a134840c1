// Words as the user types them, turned into a language's 8-bit notation: the
// inverse of the display converters (transcribers.h). Each language with a
// display converter has an input table in its folder (typing.cpp, named by its
// descriptor); the notation itself keeps working as typed.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "kernel/text.h"

namespace tamlor {

// One spelling the user may type and the notation it stands for. `typed` is
// UTF-8 (compared after canonical decomposition, so a precomposed letter and
// its decomposed spelling are the same); `internal` is 8-bit (Windows-1252,
// written with the _cp literal).
struct TypedSpelling {
  std::string_view typed;
  std::string_view internal;
};

// A language's input table. At each position the longest typed spelling that
// matches is taken; a letter no row covers is kept when Windows-1252 holds it,
// otherwise the word is refused.
struct TypingTable {
  std::span<const TypedSpelling> spellings;
  // How the language is typed, in UTF-8, for the refusal message: the text
  // after "<language> is typed in", such as
  // `Latin transcription or Cyrillic: "chitat'" or "читать"`.
  std::string_view howTyped;
  // A script that needs more than letter rows (an abugida): converts the
  // syllable at the start of `rest` (decomposed) onto `out` and returns the
  // units it took, 0 when `rest` does not start with a letter of the script.
  // Null: rows only.
  size_t (*script)(std::u16string_view rest, Text& out) = nullptr;
  // Runs over the whole converted word at the end (the inherent vowels an
  // abugida leaves to the reader). Null: nothing.
  void (*finish)(Text& word) = nullptr;
};

// Raised for a word that holds a letter the language's notation has no place
// for; the message names the letter and says how the language is typed.
class TypingError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The typed word in the notation of a registered language: through the
// language's input table; when that word is not listed, a listed verb typed
// as the page shows it (in the language's letters or its own script, which
// may leave letters out) gives its listed spelling. A language without a
// table takes Windows-1252. Raises TypingError.
Text TypedToInternal(int languageId, std::u16string_view word);
// The same from UTF-8 (ill-formed UTF-8 raises TypingError too).
Text TypedToInternalUtf8(int languageId, std::string_view utf8);

// The table conversion alone, without the verb list: what a word that is not
// listed becomes.
Text ConvertTyped(const TypingTable* table, std::u16string_view word, std::string_view language);

// The same for a table made at run time (not kept between calls).
Text ConvertTypedOnce(const TypingTable& table, std::u16string_view word,
                      std::string_view language);

// A word's letters in canonical decomposition (NFD).
std::u16string Decomposed(std::u16string_view text);

}  // namespace tamlor
