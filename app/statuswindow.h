// The start-up status window: a small borderless white window with the logo
// and one line telling what the start-up is doing.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace tamlor {

class TInitForm : public QWidget {
  Q_OBJECT
 public:
  explicit TInitForm(QWidget* parent = nullptr);

  // Shows the text at once (the event loop is not running yet).
  void ShowStatus(const QString& text);

  QLabel* picLogo = nullptr;
  QLabel* lblInit = nullptr;
};

}  // namespace tamlor
