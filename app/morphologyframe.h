// The reverse-lookup box under the verb list: the user types any inflected
// form and the frame lists the verbs the current language's morphology
// object guesses for it, each with a bar for its likelihood, then the
// nearest verb of the list ("Next word"). Choosing a row conjugates that verb.
// A library without reverse lookup for the language shows a hatched box.
#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

#include "platform/automation/client.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace tamlor {

// One row: the name and the percentage (0 on the next-word row), and where
// the form stands in the verb's paradigm ("Indicative Present, yo").
struct TMorphoRecord {
  QString name;
  int percentage = 0;
  QString info;
};

// One guess of the library: the verb, the tense code and person ("0.1",
// empty for the verb itself) and the percentage.
struct TGuess {
  QString name;
  QString info;
  int percentage = 0;
  // The words left out to find it ("me"), or the ending taken off ("te").
  QString dropped;
};

class TMorphology : public QWidget {
  Q_OBJECT
 public:
  explicit TMorphology(QWidget* parent = nullptr);

  // Keeps the language object, empties the rows and shows the box only when
  // the language's morphology object says it is implemented.
  void SetLanguage(const AutoObject& language);
  // Rebuilds the rows for the edit's text (failures pass to the caller).
  void edtInflectedFormChange();
  // Enter in the edit: the first guess is chosen (conjugated).
  void edtInflectedFormReturn();
  // The typed form to mark in the verb's page: the edit's text when
  // "High-light in verbtable" is checked, else empty.
  QString HighlightText() const;

  // The guesses for a typed form as a user means it: a form that yields no
  // certain verb is tried again in lower case, then without the words before
  // its last one ("me lavo": "lavo"), then without a pronoun glued to its end
  // ("lávate": "lava"), the accent the pronoun put on it taken off. Certain
  // guesses (100 %) come first. guess asks the library for one form; next is
  // set to the library's next word of the form as typed (lower-cased).
  static std::vector<TGuess> GuessesFor(
      const QString& text, const std::function<std::vector<TGuess>(const QString&)>& guess);

  // The row of a line: name up to the first TAB, the number after it (0 when
  // not a whole number, and always 0 on the last line).
  static TMorphoRecord RecordOfLine(const QString& line, bool last);

  const QStringList& Lines() const { return lines_; }

  // Raised when a row is chosen: its name, and the typed form as the text to
  // high-light when "High-light in verbtable" is checked, else empty.
  std::function<void(TMorphology* sender, const QString& name, const QString& highlight)>
      OnGuessSelected;

  QWidget* hatchBackground = nullptr;
  QWidget* contentPanel = nullptr;
  QWidget* inputPanel = nullptr;
  QLineEdit* edtInflectedForm = nullptr;
  QCheckBox* chkHighLight = nullptr;
  QLabel* lblInfinitives = nullptr;
  // The library's reason when it refuses the typed form, in place of rows.
  QLabel* lblRefused = nullptr;
  QTreeWidget* MorphoTree = nullptr;

 private:
  void Rebuild();
  void ExpandRows();
  void MorphoTreeChange(QTreeWidgetItem* item);
  std::vector<TGuess> LibraryGuesses(const QString& form, QString* nextWord) const;
  // "Indicative Present, yo" for a guess's tense code and person, read from
  // the verb's own paradigm; the active word is put back afterwards.
  QString DescribeInfo(const QString& name, const QString& info);

  AutoObject language_;
  QStringList lines_;
  std::vector<TMorphoRecord> records_;
  QStringList infos_;  // per line, the description of where the form stands
};

}  // namespace tamlor
