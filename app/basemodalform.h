// The base of the program's modal dialogs: a white header with the program's
// picture and a word-wrapped text, a margin below it, and the body that each
// dialog fills.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QVBoxLayout;

namespace tamlor {

class TbaseModalForm : public QDialog {
  Q_OBJECT
 public:
  explicit TbaseModalForm(QWidget* parent = nullptr);

  QFrame* pnlHeader = nullptr;
  QLabel* picIcon = nullptr;
  QLabel* lblHeader = nullptr;
  QWidget* pnlTopMargin = nullptr;
  // Where a dialog puts its own controls.
  QVBoxLayout* Body = nullptr;
};

}  // namespace tamlor
