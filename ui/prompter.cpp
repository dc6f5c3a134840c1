/*
 * Turns a Prompt into an answer, either through an installed handler or through a modal message
 * box. Ask checks the shared handler first and builds a box only when it is empty. MakeMessageBox
 * maps kind and buttons to their Qt counterparts and does not show the box, so it can be inspected
 * without running it.
 */
#include "ui/prompter.h"

#include <QMessageBox>

namespace tamlor {
namespace {

// A local static is built on first use, so a handler can be installed at any point of the
// program's start.
PrompterFunction& Handler() {
  static PrompterFunction handler;
  return handler;
}

PromptAnswer ShowMessageBox(QWidget* parent, const Prompt& p) {
  std::unique_ptr<QMessageBox> box = MakeMessageBox(parent, p);
  switch (box->exec()) {
    case QMessageBox::Yes: return PromptAnswer::Yes;
    case QMessageBox::No: return PromptAnswer::No;
    case QMessageBox::Cancel: return PromptAnswer::Cancel;
    default: return PromptAnswer::Ok;
  }
}

}  // namespace

// The box belongs to the returned pointer although it also has a Qt parent, so it must be
// destroyed before that parent.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const Prompt& p) {
  QMessageBox::Icon icon = QMessageBox::Information;
  switch (p.kind) {
    case PromptKind::Information: icon = QMessageBox::Information; break;
    case PromptKind::Warning: icon = QMessageBox::Warning; break;
    case PromptKind::Error: icon = QMessageBox::Critical; break;
    case PromptKind::Question: icon = QMessageBox::Question; break;
  }
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
  switch (p.buttons) {
    case PromptButtons::Ok: buttons = QMessageBox::Ok; break;
    case PromptButtons::YesNo: buttons = QMessageBox::Yes | QMessageBox::No; break;
    case PromptButtons::YesNoCancel:
      buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      break;
    case PromptButtons::OkCancel: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
  }
  auto box = std::make_unique<QMessageBox>(icon, p.caption, QString(), buttons, parent);
  // The text holds typed verbs and file names: shown as it is, never as markup.
  box->setTextFormat(Qt::PlainText);
  box->setText(p.text);
  return box;
}

PromptAnswer Ask(QWidget* parent, const Prompt& prompt) {
  if (Handler()) return Handler()(parent, prompt);
  return ShowMessageBox(parent, prompt);
}

void SetPrompter(PrompterFunction handler) { Handler() = std::move(handler); }

}  // namespace tamlor
