// The about box: the logo, the technical report and an OK button.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QFrame;

namespace tamlor {

struct TProgramState;

class Taboutbox : public QDialog {
  Q_OBJECT
 public:
  // The memo shows the technical report of the state.
  explicit Taboutbox(const TProgramState& state, QWidget* parent = nullptr);

  QLabel* TntImage1 = nullptr;
  QLabel* lblBeta = nullptr;
  QPlainTextEdit* TntMemo1 = nullptr;
  QFrame* TntPanel1 = nullptr;
  QPushButton* TntButton1 = nullptr;

 private:
  void FitToContent(const QString& info);
};

}  // namespace tamlor
