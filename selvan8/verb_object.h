// The verb object of this library: fills the data of TBaseverb for a word of
// a built-in language through the conjugation engine, the verb database and
// the object model's readers (tense layouts, extra information,
// translations, page templates), and answers the tense and page requests.
//
// Setting a word analyses it once and builds the forms and the pronoun
// column of each tense its rows list once; the rows, cells, tense tables and
// the page read that paradigm (a tense asked for outside the rows is built at
// its first request and kept too). The paradigm is the verb object's own and
// holds while the options, the verb database and the registered languages
// stay as they were when it was built.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "kernel/baseverb.h"
#include "kernel/code_pages.h"
#include "kernel/language_options.h"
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
  // The forms string (or pronoun column) of a tense of the current word,
  // from the paradigm.
  const Text& Forms(int tenseCode, bool pronouns);
  // Builds what the paradigm lacks of the tense; the caller holds the
  // engine's request scope when several tenses are built in a row.
  const Text& Build(int tenseCode, bool pronouns);
  // Makes the paradigm the one of the word (empty when it was another's, or
  // when what it was built under has changed).
  void UseParadigm(int languageId, const Text& word);

  struct Paradigm {
    int languageId = 0;
    Text word;
    OptionValues options;
    uint64_t database = 0;
    uint64_t registry = 0;
    std::map<int, Text> forms;
    std::map<int, Text> pronouns;
  };
  Paradigm paradigm_;
  WideText DisplayCell(const Text& item) const;

  Text word8_;  // the current word as Windows-1252
};

// The maximum number of same-type rows FillSameTypes lists.
inline constexpr int kMaxSameTypes = 100;

}  // namespace tamlor
