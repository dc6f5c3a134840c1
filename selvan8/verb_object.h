// The verb object of this library: fills the data of TBaseverb for a word of
// a built-in language through the conjugation engine, the verb database and
// the object model's readers (tense layouts, extra information,
// translations, page templates), and answers the tense and page requests.
//
// Nothing about the forms is kept between requests: every cell, table and
// page request runs the conjugation again (one request, such as a whole table
// or page, analyses the verb once and builds each tense once).
#pragma once

#include <string>
#include <vector>

#include "kernel/baseverb.h"
#include "kernel/code_pages.h"
#include "kernel/text.h"

namespace tamlor {

class TMyVerb : public TBaseverb {
 public:
  explicit TMyVerb(std::string dataFolder);

  // Makes the word current: known flag, type id (the model number, -1 when
  // the word is not a verb of the language), extra information, one tense
  // row per layout item (keeping the tense codes that yield forms) and,
  // for a verb, its related words. The same-type rows are left alone.
  void SetWord(int languageId, int partOfSpeech, const Text& word) override;
  // The word's extra information (Windows-1252 HTML), empty when it has none.
  Text LoadExtraInfo(int languageId, const Text& word);
  // Adds the translations, synonyms and antonyms of the current word; nothing
  // when the translation files are missing.
  void LoadTranslations();

  // Number of form items of the tense (one per person, one for a nominal form).
  int TenseRowCount(int tenseCode) override;
  // A pronoun column and a forms column.
  int TenseColumnCount(int tenseCode) override;
  // Column 0 the pronoun cell, column 1 the form cell of row (from 1; rows
  // below 1 give the first), display text with the form markers kept; any
  // other column is empty.
  WideText TenseCell(int tenseCode, int row, int column) override;
  // The same cell as HTML spans by form class.
  WideText TenseCellHtml(int tenseCode, int row, int column) override;
  // The whole tense as an HTML table; empty when the tense has no forms.
  WideText TenseHtml(int tenseCode) override;
  WideText GetPronounCell(int tenseCode, int row);
  WideText GetFormCell(int tenseCode, int row);

  // Lists (at most 100) verbs of the language with the model of the current
  // word, in database order: word TAB display form.
  void FillSameTypes() override;

  // Whether the language of the last SetWord has a page template (only for
  // part of speech 0), and the page of the current word from it.
  bool PageExists(int partOfSpeech) override;
  WideText GetPage() override;
  // Drops the share-button block from template lines.
  static void RemoveAddThisBlock(std::vector<Text>& lines);

 private:
  Text Forms(int tenseCode, bool pronouns) const;
  WideText DisplayCell(const Text& item) const;

  Text word8_;  // the current word as Windows-1252
};

// The maximum number of same-type rows FillSameTypes lists.
inline constexpr int kMaxSameTypes = 100;

}  // namespace tamlor
