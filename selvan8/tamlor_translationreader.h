// Reader of the multilingual dictionary "trans.key" + "trans.txt".
//
// "trans.key" is a sorted file of fixed-length little-endian records. Its
// first two bytes hold W (signed 16-bit); records are W + 8 bytes: a key of a
// length byte and up to W + 1 bytes (two bytes of the source language id,
// high then low, then the word), the target language id (16-bit) and the
// offset of the entry in "trans.txt" (32-bit). Record 0 is the header. Keys
// sort byte by byte, a prefix first; records of one key stand together.
//
// "trans.txt" holds entries: a length byte and that many bytes of text. A
// translation entry is a "/"-terminated list of translations; the entry whose
// target is the source language lists the word's meanings: "title\" starts a
// meaning, items marked "+" are synonyms and items marked "-" antonyms.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kernel/text.h"

namespace tamlor {

class RecordFile;

class TTranslationReader {
 public:
  // The reader is usable when both files exist in the data folder.
  explicit TTranslationReader(const std::string& dataFolder);

  bool Usable() const { return usable_; }

  // The entry of "trans.txt" at an offset, cut after its last "/" (an entry
  // without "/" gives empty text). Throws when "trans.txt" cannot be opened.
  Text ReadEntry(int32_t offset);
  // The entry of word (of language sourceId) for the target language; with
  // concatenate, the entries of every record of the key for that target, in
  // order. Empty when the word or the target is not there. Throws when a file
  // cannot be opened.
  Text FindEntry(int sourceId, int targetId, bool concatenate, const Text& word);

  // One line per translation into every other language 1..kMaxLanguageId: a first
  // character whose code is the target id, then the translation.
  void ListTranslations(int languageId, const Text& word, std::vector<Text>& list);
  // The word's meanings ("<b>n. title</b>") each followed by its synonyms
  // (plusItems) or antonyms (!plusItems), without their sign. Titles of
  // meanings without items are dropped (all but the last line); a single
  // remaining line is dropped as well.
  void ListMeaningItems(int languageId, const Text& word, bool plusItems, std::vector<Text>& list);

  // Fills the word list with the distinct words of a language in key order;
  // returns their number. Throws when "trans.key" cannot be opened.
  int ListWords(int languageId);
  const std::vector<Text>& Words() const { return words_; }
  // The word, then "CODE:translation" per translation (CODE the target's SIL
  // code), each line followed by CR LF.
  Text GetTranslationRecord(int languageId, const Text& word);
  // GetTranslationRecord of word index of the word list; empty outside it.
  Text GetWordRecord(int languageId, int index);
  // Position of the word in the word list (exact comparison), -1 when absent.
  int IndexOfWord(const Text& word) const;

  // The code of a target language in GetTranslationRecord: the SIL code of
  // the kernel's language table unless replaced.
  std::function<Text(int)> languageCode;

 private:
  struct KeyFile;
  Text FindEntryIn(KeyFile& keys, RecordFile& text, int sourceId, int targetId, bool concatenate,
                   const Text& word);
  Text ReadEntryIn(RecordFile& text, int32_t offset);

  std::string folder_;
  int startRecord_ = 0;
  bool usable_ = false;
  std::vector<Text> words_;
};

}  // namespace tamlor
