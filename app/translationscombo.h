// The translations combo of the word frame's tool bar: the translations of
// the verb conjugated last, as the translations tab sends them in its
// "gettranslations" message. Each item shows the target language's name and
// the translation; choosing one conjugates the translation in that language.
#pragma once

#include <QFrame>
#include <string>

class QComboBox;
class QSplitter;

namespace tamlor {

// Item data of the combo (one record per item).
enum TTranslationComboRole {
  kTranslationSilRole = Qt::UserRole,  // the target language's SIL code as the message gives it
  kTranslationAnsiRole,                // the translation as conjugated
  kTranslationLanguageRole,            // the language's name from "languages.xml"
};

class TframeTranslations : public QFrame {
 public:
  explicit TframeTranslations(QWidget* parent = nullptr);

  QWidget* comboPanel = nullptr;
  QComboBox* cmbTranslations = nullptr;
  QSplitter* splitter = nullptr;
  QWidget* fillPanel = nullptr;
};

// Removes every item and disables the combo.
void ClearTranslationsCombo(QComboBox* combo);
// Fills the combo from a "gettranslations" message: one item per translation
// of every language that the language list ("languages.xml" of languagesFile)
// knows; the combo is enabled exactly when it holds an item. Throws
// std::runtime_error for a message or language list that is not XML.
void FillTranslationsCombo(QComboBox* combo, const std::string& message,
                           const QString& languagesFile);

}  // namespace tamlor
