// Conversion of an XML-defined language's 8-bit romanised spelling into
// display text. A table maps keys to Unicode text; a key may end in a context
// group ("{name}") that is put in front of the rest of the input when the key
// is used, so that a later key can continue it; "{e}" marks a key that applies
// only at the end of the input. Two post-processors build Hangul syllables
// from jamo ("hangul") and put tone marks on pinyin syllables ("pinyin").
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kernel/code_pages.h"
#include "kernel/text.h"

namespace tamlor {

// Raised when a table keeps feeding context groups into the input so that a
// conversion would not end.
class TransliterationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TTransliterator {
 public:
  TTransliterator() = default;
  TTransliterator(std::string_view table, std::string_view processor) {
    LoadTable(table, processor);
  }

  // Table text: one entry per line (CR LF, CR or LF), key TAB value, then
  // optionally TAB and the published flag; lines without a TAB are skipped.
  // A value is a row of "\u" escapes of four hexadecimal digits each (a
  // surrogate pair for a character above U+FFFF). An entry whose value is not
  // is left out of the table and named in Errors().
  void LoadTable(std::string_view table, std::string_view processor);

  // The 8-bit text through the table only.
  WideText Transliterate(std::string_view text) const;
  // Transliterate, then the post-processor of the table.
  WideText Convert(std::string_view text) const;

  const Text& Processor() const { return processor_; }
  const Text& Table() const { return table_; }
  int EntryCount() const { return static_cast<int>(entries_.size()); }
  // The plain entries (no context group), key and value: what a typed word
  // in the display letters stands for.
  std::vector<std::pair<Text, WideText>> PlainEntries() const {
    std::vector<std::pair<Text, WideText>> plain;
    for (const Entry& e : entries_)
      if (e.context.empty() && !e.key.empty() && !e.value.empty())
        plain.emplace_back(e.key, e.value);
    return plain;
  }
  // One line per table entry that was left out, saying why.
  const std::vector<Text>& Errors() const { return errors_; }

  // Characters no key covers are copied (as the character of the byte's
  // value) when true, replaced by "?" when false. True from creation.
  bool PassThrough = true;

 private:
  struct Entry {
    Text key;      // the key proper
    Text context;  // its context group, empty for none
    WideText value;
    int published = 0;
  };
  bool ContextHolds(std::string_view key, std::string_view text, std::string_view context) const;

  Text processor_;
  Text table_;
  std::vector<Entry> entries_;
  std::vector<Text> errors_;
};

// Splits a table key into the key proper and its context group: the text from
// the last "{" is the context when the key holds a "{" after its first
// character or more than one "{".
void SplitTableKey(std::string_view key, Text& proper, Text& context);

// Decodes a table value into UTF-16; false with a message in error when the
// value is not a row of four-digit "\u" escapes forming whole characters.
bool DecodeTableValue(std::string_view value, WideText& out, Text& error);

// Composes Hangul syllables from the jamo of the text (everything that is not
// a jamo is dropped first).
WideText HangulCompose(std::u16string_view text);

// A pinyin syllable with the combining mark of its tone (1 macron, 2 acute,
// 3 caron, 4 grave; other tones none) after the vowel that carries it.
WideText PinyinToneMark(std::string_view syllable, int tone);

}  // namespace tamlor
