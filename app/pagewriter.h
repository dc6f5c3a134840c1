// The conjugation page "verb.html": what the selected language's library says
// about the current verb (through late-bound calls on its language object),
// written as ASCII text with HTML entities. Also the two fixed pages shown
// when no verb is chosen and when a language has no inflections.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "app/settings.h"
#include "platform/automation/client.h"
#include "platform/automation/variant.h"
#include "ui/databasereader.h"

namespace tamlor {

class TPageWriter {
 public:
  // Page modes: the body is the library's own page, or one table per
  // inflection group.
  static constexpr int kTablePage = 2;
  static constexpr int kLibraryPage = 3;

  // The add-on data reader works on the state's add-on folder; the settings
  // are read when a page is written.
  explicit TPageWriter(const TProgramState& state);

  void SetLanguageName(const QString& name) { languageName_ = name; }
  void SetPartOfSpeechName(const QString& name) { partOfSpeechName_ = name; }
  // Keeps the verb and the language object (an ILanguage); reads the verb's
  // extra information and add-on data.
  void SetWord(const QString& verb, const Variant& language);
  // Add-on data of mask 1 for a listed word.
  QString GetExtraData(const QString& sil, const QString& word) const;

  // Body := the tables of the inflection groups (every group when first is
  // below the page mode, else group first - page mode). Library failures
  // reach the caller as AutomationError.
  void WriteTenses(int first, int count);
  // Body := the library's page. A page made from a language file (a
  // template anyone may write) keeps only plain formatting and safe links,
  // as SafeLibraryHtml leaves them.
  void AddCorePage(const QString& html, bool fromFile = false);
  // Writes the page; a file that cannot be written is reported in a box.
  // Failures of the library's word and tense members reach the caller.
  void WritePage(const QString& fileName);
  void WriteSelectWordPage(const QString& fileName);
  void WriteNoInflectionsPage(const QString& fileName);

  // The word frame sets these. highlight: a form to mark wherever the page
  // shows it (the form typed into the reverse-lookup box), empty for none.
  int pageMode = kTablePage;
  QString highlight;
  bool rightToLeft = false;
  bool listsBuilt = false;

  const QString& PageFile() const { return pageFile_; }
  int Selection() const { return selection_; }
  const QStringList& BodyLines() const { return body_; }
  const QStringList& SameTypeLines() const { return sameType_; }
  const QStringList& SynonymLines() const { return synonyms_; }
  const QStringList& AntonymLines() const { return antonyms_; }
  // The add-on data of mask 2 as list lines; no section of the page shows them.
  const QStringList& AddOnDataLines() const { return addOnLines_; }
  const QString& ExtraInformation() const { return extraInfo_; }
  const QString& AddOnData() const { return addOnData_; }

 private:
  AutoObject ActiveWord() const;
  void WriteGroup(const AutoObject& groups, int groupCount, int i);
  void BuildLists();
  void BuildRelated(int wordType, QStringList* lines);
  void BuildSameType();
  void BuildAddOnLines();
  bool SaveLines(const QString& fileName, const std::vector<std::string>& lines);

  QString languageName_;
  QString verb_;
  QString partOfSpeechName_;
  QString extraInfo_;
  QString addOnData_;
  QStringList body_;
  QStringList sameType_;
  QStringList synonyms_;
  QStringList antonyms_;
  QStringList addOnLines_;
  QString pageFile_;
  int selection_ = 0;
  AutoObject language_;
  const TTamlorSettings& settings_;
  TExtraDataGetter addOnReader_;
};

// The library's extra information is HTML; only plain formatting survives
// (a fixed set of tags with harmless attributes, entity references). Every
// other tag and stray "<", ">", "&" or quote is written as text.
QString SafeLibraryHtml(const QString& html);

// What the marks of a page mean: one line per kind of form, each written in
// that kind's style. With classes the page's style sheet gives the styles
// (class names of the forms); otherwise the fonts of the settings are
// written into each line.
QString ColourLegendHtml(const TTamlorSettings* settings = nullptr);

// How to start: choosing a language, typing or picking a verb, the reverse
// lookup, and where help is; the colour legend follows.
QString StartHelpHtml(const TTamlorSettings* settings = nullptr);

// A tense table of the library with its cells named for the style sheet:
// the pronoun cell of each row and the form cell beside it (so the two can
// share a baseline and the pronoun its own font).
QString MarkTenseCells(const QString& html);

// A page of the library in which each tense is a cell of pronouns and a cell
// of forms, one person a line, with one row per person instead: a larger
// font in one column can then not push a form off its pronoun's line. A
// tense whose two columns do not have as many lines stays as it was.
QString RowsPerPerson(const QString& html);

// The page's HTML with every whole-word occurrence of form in its text (not
// in its tags), letter case ignored, wrapped in a marked span. A form of
// several words that the page shows in separate cells ("me lavo") is marked
// by its last word.
QString HighlightForm(const QString& html, const QString& form);

// True when a link the program writes may carry the address: no scheme (a
// word or a relative file), or one of http, https, mailto, help and tamlor.
// The scheme is read as the viewer reads it: character references decoded,
// control and blank characters dropped.
bool IsSafeLink(const QString& href);

}  // namespace tamlor
