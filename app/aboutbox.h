// The about box: the logo, the technical report and an OK button.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QFrame;

namespace tamlor {

class Taboutbox : public QDialog {
  Q_OBJECT
 public:
  explicit Taboutbox(QWidget* parent = nullptr);

  QLabel* TntImage1 = nullptr;
  QLabel* lblBeta = nullptr;
  QPlainTextEdit* TntMemo1 = nullptr;
  QFrame* TntPanel1 = nullptr;
  QPushButton* TntButton1 = nullptr;

 private:
  void FitToContent(const QString& info);
};

}  // namespace tamlor
