// The translations of one verb as the translations tab gathers them: rows of
// four TAB-separated fields (target language's name, its lower-case code, the
// translation as the link and the host use it, the translation as shown),
// rendered as grouped links and as the "gettranslations" message.
#pragma once

#include <QCollator>
#include <QString>
#include <QStringList>
#include <memory>
#include <set>
#include <string>

#include "platform/automation/client.h"

namespace tamlor {

class TLanguageXML;

class TTranslationRows {
 public:
  TTranslationRows();
  // Adds a row unless an equal one (without regard to case, under the
  // user's locale) is there. The rows seen are kept ordered, so that many
  // translations cost n log n comparisons, not n squared.
  void Add(const QString& name, const QString& code, const QString& ansi, const QString& display);
  const QStringList& Rows() const { return rows_; }
  bool IsEmpty() const { return rows_.isEmpty(); }
  // Language name ascending, then the shown translation descending, both
  // without regard to case under the user's locale.
  void Sort();

 private:
  struct Less {
    std::shared_ptr<const QCollator> collator;
    bool operator()(const QString& a, const QString& b) const {
      return collator->compare(a, b) < 0;
    }
  };
  std::shared_ptr<QCollator> collator_;
  std::set<QString, Less> seen_;
  QStringList rows_;
};

// Fields of a row: name, code, ansi, display.
QStringList SplitTranslationRow(const QString& row);

// The core library's translations (WordType 0) of a related-words collection;
// names come from the language list.
void AddCoreTranslations(const AutoObject& relatedWords, TLanguageXML& languages,
                         TTranslationRows& rows);

// The user's files "<folder><sil>2<target>.txt" for the verb.
void ReadUserTranslationFiles(const QString& folder, const QString& sil, const QString& verb,
                              TLanguageXML& languages, TTranslationRows& rows);
void ReadUserTranslationFile(const QString& fileName, const QString& verb, TLanguageXML& languages,
                             TTranslationRows& rows);
// "verb TAB a/b/" adds one row per item that is not empty.
void AddUserTranslationLine(const QString& targetName, const QString& targetCode,
                            const QString& line, TTranslationRows& rows);

// Sorts the rows and renders them: the HTML of the page (empty for no rows)
// and the "gettranslations" message (empty for no rows).
struct TRenderedTranslations {
  QString html;
  std::string message;
};
TRenderedTranslations RenderTranslationList(TTranslationRows& rows);

// A link "TAMLOR:{sil}ansi" showing display; when ansi holds "{...}" only the
// braced word of display becomes the link. Every text is escaped.
QString FormatTamlorLink(const QString& sil, const QString& ansi, const QString& display);

}  // namespace tamlor
