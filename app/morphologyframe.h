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

// One row: the name and the percentage (0 on the next-word row).
struct TMorphoRecord {
  QString name;
  int percentage = 0;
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
  QTreeWidget* MorphoTree = nullptr;

 private:
  void Rebuild();
  void MorphoTreeChange(QTreeWidgetItem* item);

  AutoObject language_;
  QStringList lines_;
  std::vector<TMorphoRecord> records_;
};

}  // namespace tamlor
