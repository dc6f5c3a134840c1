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

  QLabel* logoImage = nullptr;
  QLabel* lblBeta = nullptr;
  QPlainTextEdit* reportMemo = nullptr;
  QFrame* buttonPanel = nullptr;
  QPushButton* btnOk = nullptr;

 private:
  void FitToContent(const QString& info);
};

}  // namespace tamlor
