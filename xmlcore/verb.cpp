/*
 * Sets a word in the engine and serves its tenses as rows, cells, HTML tables and a filled page.
 * SetWord comes first, since it selects language and word class and saves the engine state that
 * GetTenseText later restores. The row, cell and table methods all draw on that text, whose rows
 * are slash items and whose columns are split by tabs. Asking for one tense repeatedly therefore
 * conjugates it once.
 */
#include "xmlcore/verb.h"

#include <algorithm>

#include "kernel/tamlor_strings.h"
#include "xmlcore/conjugator.h"

namespace tamlor::xmllib {

void TMyVerb::SetWord(int languageId, int partOfSpeech, const Text& word) {
  // A typeId_ of -1 defeats this shortcut, so even an unchanged word is then set up again.
  if (word == storedWord_ && languageId == languageId_ && partOfSpeech == partOfSpeech_ &&
      typeId_ != -1)
    return;
  auto& owner = static_cast<TConjugator&>(*Conjugator());
  storedWord_ = word;
  word_ = AnsiToUnicodeCP(kAnsiCodePage, word);
  tensesRaw_.clear();
  relatedWords_.clear();
  extraInfo_.clear();
  cachedTense_ = -1;
  known_ = false;
  // With no language loaded, typeId_ 0 makes GetTenseText give an empty text instead of
  // conjugating.
  if (owner.LanguageCount() == 0) {
    typeId_ = 0;
    return;
  }
  owner.SelectLanguage(languageId);
  languageId_ = languageId;
  owner.SelectPartOfSpeech(partOfSpeech);
  partOfSpeech_ = partOfSpeech;
  typeId_ = engine_->SetWord(word, -1, known_);
  engineWord_ = engine_->CurrentWord;
  engineVariables_ = engine_->Variables;
  for (std::string line : SplitLines(engine_->ListTenses())) {
    // A line of blanks only gives npos, which the minimum cuts to the line length.
    const size_t blanks = std::min(line.find_first_not_of(' '), line.size());
    line.erase(0, blanks);
    // Two blanks make one level: "  Past(3)" is stored as "1\tPast\t1\t3|".
    const int indent = static_cast<int>(blanks / 2);
    const Text name = FieldOf(0, "(", line);
    Text ids = FieldOf(1, "(", line);
    if (!ids.empty())
      tensesRaw_.push_back(std::to_string(indent) + "\t" + name + "\t1\t" +
                           ReplaceAll(ids, ")", "|"));
    else
      tensesRaw_.push_back(std::to_string(indent) + "\t" + name + "\t0");
  }
}

// The returned reference shows other text once a different tense is asked for; Rows hands out
// copies instead.
const Text& TMyVerb::GetTenseText(int tense) {
  if (tense != cachedTense_) {
    engine_->CurrentWord = engineWord_;
    engine_->Variables = engineVariables_;
    cachedText_ = typeId_ > 0 ? engine_->ConjugateTense(tense, storedWord_, false) : Text();
    cachedTense_ = tense;
  }
  return cachedText_;
}

std::vector<Text> TMyVerb::Rows(int tense) {
  const Text& text = GetTenseText(tense);
  std::vector<Text> rows;
  for (int r = 1; r <= CountSlashItems(text); ++r) rows.push_back(GetSlashItem(text, r));
  return rows;
}

int TMyVerb::TenseRowCount(int tense) { return CountSlashItems(GetTenseText(tense)); }

int TMyVerb::TenseColumnCount(int tense) {
  int columns = 0;
  for (const Text& row : Rows(tense))
    columns = std::max(columns, static_cast<int>(std::count(row.begin(), row.end(), '\t')) + 1);
  // The widest row decides: two tabs mean three columns, and no rows give 0.
  return columns;
}

WideText TMyVerb::TenseCell(int tense, int row, int column) {
  const Text& text = GetTenseText(tense);
  // Rows count from 1 and columns from 0; a row below 1 reads the first.
  const Text cell = FieldOf(column, "\t", GetSlashItem(text, std::max(row, 1)));
  return engine_->FormatAlternative(cell, false).second;
}

WideText TMyVerb::TenseCellHtml(int tense, int row, int column) {
  return engine_->FormatColumn(GetSlashItem(GetTenseText(tense), std::max(row, 1)), column);
}

WideText TMyVerb::TenseHtml(int tense) {
  const std::vector<Text> rows = Rows(tense);
  const int columns = TenseColumnCount(tense);
  if (rows.empty() || columns == 0) return {};
  WideText html = u"<table cellspacing=0 cellpadding=0>";
  for (const Text& row : rows) {
    html += u"<tr>";
    // Short rows are filled up to the common column count, so each table row has equally many
    // cells.
    for (int c = 0; c < columns; ++c)
      html += u"<td><p>" + engine_->FormatColumn(row, c) + u"&nbsp;</p></td>";
    html += u"</tr>\r\n";
  }
  return html + u"</table>";
}

bool TMyVerb::PageExists(int /*partOfSpeech*/) { return !engine_->HtmlTemplate.empty(); }

WideText TMyVerb::GetPage() {
  WideText page = AnsiToUnicodeCP(kAnsiCodePage, engine_->HtmlTemplate);
  for (int n = 0; n <= 99 && !page.empty(); ++n) {
    const std::string marker = "<tamlor:{" + std::to_string(n) + "}>";
    const WideText placeholder(marker.begin(), marker.end());
    // Tenses the template doesn't mention are skipped before any conjugation.
    if (page.find(placeholder) == WideText::npos) continue;
    const WideText table = TenseHtml(n);
    WideText replaced;
    size_t from = 0;
    // One table serves every occurrence of its placeholder, and the search resumes behind each one
    // in the old page.
    for (size_t at; (at = page.find(placeholder, from)) != WideText::npos;
         from = at + placeholder.size())
      replaced += page.substr(from, at - from) + table;
    page = replaced + page.substr(from);
  }
  return page;
}

}  // namespace tamlor::xmllib
