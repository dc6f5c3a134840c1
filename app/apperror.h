// The program's general error dialog: an error raised while handling a user's
// action ends that action and is shown in a box; the program goes on.
#pragma once

#include <QString>
#include <exception>
#include <utility>

class QWidget;

namespace tamlor {

// Shows the error's message in an error box (through the prompter).
void ShowApplicationError(QWidget* parent, const QString& message);
void ShowApplicationError(QWidget* parent, const std::exception& error);

// Runs an event handler; an error it raises goes to the error dialog.
template <class F>
void RunGuarded(QWidget* parent, F&& handler) {
  try {
    std::forward<F>(handler)();
  } catch (const std::exception& e) {
    ShowApplicationError(parent, e);
  }
}

}  // namespace tamlor
