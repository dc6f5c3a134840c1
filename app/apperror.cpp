/*
 * Turns an error into a prompt with only an OK button; the exception overload reads what() as
 * UTF-8 and forwards it.
 */
#include "app/apperror.h"

#include "ui/prompter.h"

namespace tamlor {

void ShowApplicationError(QWidget* parent, const QString& message) {
  Prompt p;
  p.kind = PromptKind::Error;
  p.buttons = PromptButtons::Ok;
  p.caption = QStringLiteral("Tamlor");
  p.text = message;
  Ask(parent, p);
}

void ShowApplicationError(QWidget* parent, const std::exception& error) {
  ShowApplicationError(parent, QString::fromUtf8(error.what()));
}

}  // namespace tamlor
