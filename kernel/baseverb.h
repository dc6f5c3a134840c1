// The verb object: the word a client last set on a core library's root
// object and everything the object model shows about it (whether the verb is
// known, its type id, extra information, tense rows, related words, verbs of
// the same type). TBaseverb holds the data and the simple getters; each core
// library derives its own TMyVerb, which fills them and answers the tense and
// page requests, and its engine (a TBaseConjugator) owns one.
//
// A tense row is 8-bit text with TAB separators, one per item of the
// language's tense layout:
//   group:   indent TAB name TAB count TAB code| code| ...  (the codes that
//            yield forms, each followed by "|"; count = their number, 0 allowed)
//   heading: indent TAB name TAB 0
// The indent is a decimal number that may be 0 or negative.
//
// Related-word rows (UTF-16, TAB separated), translations first, then
// synonyms, then antonyms:
//   SIL code TAB translation (8-bit transcription) TAB display form
//   + TAB item TAB display form TAB meaning
//   - TAB item TAB display form TAB meaning
// where meaning is empty before the first meaning heading, else the heading's
// text TAB its display form.
//
// Everything word-dependent (rows, related words, extra information, known
// flag) is answered only while the type id is positive; selecting another
// language sets the type id to -1.
#pragma once

#include <string>
#include <vector>

#include "kernel/code_pages.h"
#include "kernel/text.h"

namespace tamlor {

class TBaseConjugator;

class TBaseverb {
 public:
  explicit TBaseverb(std::string dataFolder);
  virtual ~TBaseverb();
  TBaseverb(const TBaseverb&) = delete;
  TBaseverb& operator=(const TBaseverb&) = delete;

  void SetConjugator(TBaseConjugator* owner) { owner_ = owner; }
  TBaseConjugator* Conjugator() const { return owner_; }
  const std::string& DataFolder() const { return dataFolder_; }

  // Number of tense rows; 0 unless the type id is positive.
  int InflectionCount() const;
  // The tense rows, each followed by CR LF; empty unless the type id is positive.
  // A library whose group names are not 8-bit text keeps wide rows of its own.
  virtual WideText GetTensesRaw() const;
  // Number of related-word rows; 0 unless the type id is positive.
  int RelatedWordCount() const;
  // Related-word row index (from 0); empty outside 0..RelatedWordCount()-1.
  WideText GetRelatedWord(int index) const;
  // The extra information (Windows-1252 HTML); empty unless the type id is positive.
  Text GetExtraInfo() const;
  void SetTypeId(int value) { typeId_ = value; }
  int GetTypeId() const { return typeId_; }
  // Whether the word is in the verb database; false unless the type id is positive.
  bool VerbExists() const;
  // The same-type rows (word TAB display form), whatever the type id.
  int SameTypeCount() const { return static_cast<int>(sameTypes_.size()); }
  WideText GetSameType(int index) const;

  // What every library's verb object provides.
  //
  // Makes the word (Windows-1252) of the language and part of speech the
  // current one and fills the rows, lists and flags for it.
  virtual void SetWord(int languageId, int partOfSpeech, const Text& word) = 0;
  // The tense of the current word as a table: rows from 1, columns from 0.
  virtual int TenseRowCount(int tenseCode) = 0;
  virtual int TenseColumnCount(int tenseCode) = 0;
  virtual WideText TenseCell(int tenseCode, int row, int column) = 0;
  virtual WideText TenseCellHtml(int tenseCode, int row, int column) = 0;
  virtual WideText TenseHtml(int tenseCode) = 0;
  // Whether the current word has a whole verb page, and the page.
  virtual bool PageExists(int partOfSpeech) = 0;
  virtual WideText GetPage() = 0;
  // Rebuilds the same-type rows. A library without a word list has none.
  virtual void FillSameTypes() { sameTypes_.clear(); }

 protected:
  std::vector<Text> tensesRaw_;
  std::vector<WideText> relatedWords_;
  std::vector<WideText> sameTypes_;
  int languageId_ = 0;
  int partOfSpeech_ = 0;
  WideText word_;
  bool known_ = false;
  WideText extraInfo_;
  int typeId_ = -1;
  std::string dataFolder_;
  TBaseConjugator* owner_ = nullptr;
};

}  // namespace tamlor
