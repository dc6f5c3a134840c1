// Every message box of the program goes through the prompter, so that tests
// (and any other caller without a screen) can answer them.
#pragma once

#include <QString>
#include <functional>

#include <memory>

class QMessageBox;
class QWidget;

namespace tamlor {

enum class PromptKind { Information, Warning, Error, Question };
enum class PromptButtons { Ok, YesNo, YesNoCancel, OkCancel };
enum class PromptAnswer { Ok, Yes, No, Cancel };

struct Prompt {
  PromptKind kind = PromptKind::Information;
  PromptButtons buttons = PromptButtons::Ok;
  QString caption;
  QString text;
};

using PrompterFunction = std::function<PromptAnswer(QWidget* parent, const Prompt& prompt)>;

// Shows the prompt (a modal message box unless a handler is installed).
PromptAnswer Ask(QWidget* parent, const Prompt& prompt);
// The message box Ask shows for the prompt; its text is plain text.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const Prompt& prompt);
// Installs a handler in place of the message boxes; an empty one restores them.
void SetPrompter(PrompterFunction handler);

}  // namespace tamlor
