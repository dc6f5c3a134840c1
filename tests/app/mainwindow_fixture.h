// What the main window's tests share: an offscreen application, a home of
// their own (settings, data folder, documents, class registry in a temporary
// folder), the program state the windows and frames work on, the prompter
// answering from a queue and recording every box, and the user's acts (choose
// a language, type a verb and press Enter).
#pragma once

#include <QApplication>

#include <gtest/gtest.h>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <deque>
#include <ostream>
#include <vector>
#include "tests/app/test_application.h"

#include "app/languagesframe.h"
#include "app/mainwindow.h"
#include "app/settings.h"
#include "app/wordframe.h"
#include "platform/automation/client.h"
#include "platform/automation/registry.h"
#include "tests/common/built_library.h"
#include "tests/common/scoped_env.h"
#include "ui/prompter.h"
#include "ui/shellopen.h"
#include "ui/sysenv.h"

// Test failures print texts as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace tamlor {

class MainWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    ASSERT_TRUE(dir_.isValid());
    const QString home = dir_.path();
    const std::string h = home.toStdString();
    env_.Set("HOME", h);
    env_.Set("XDG_CONFIG_HOME", h + "/config");
    env_.Set("XDG_DATA_HOME", h + "/data");
    env_.Set("XDG_DATA_DIRS", h + "/shared");
    env_.Set("XDG_DOCUMENTS_DIR", h + "/Documents");
    env_.Set("TAMLOR_CLASS_REGISTRY", h + "/class-registry");
    SetPrompter([this](QWidget*, const Prompt& p) {
      prompts_.push_back(p);
      if (answers_.empty())
        return p.buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::No;
      const PromptAnswer a = answers_.front();
      answers_.pop_front();
      return a;
    });
    SetShellOpenHandler([this](const QString& url) {
      opened_.push_back(url);
      return true;
    });
  }

  void TearDown() override {
    SetPrompter({});
    SetShellOpenHandler({});
    state_.language = TTamlorLanguage();
  }

  // Picks the language with the code from the combo, as a user does.
  static void ChooseLanguage(TTamlor8MainForm& form, const QString& sil) {
    TLanguagesFrame* f = form.languagesFrame;
    for (int row = 0; row < f->ItemCount(); ++row) {
      if (f->Item(row)->sil == sil) {
        f->cmbLanguages->setCurrentIndex(row);
        emit f->cmbLanguages->activated(row);
        return;
      }
    }
    ADD_FAILURE() << "no language " << sil.toStdString();
  }

  // Types the verb into the verb box and presses Enter.
  static void TypeAndEnter(TTamlor8MainForm& form, const QString& verb) {
    QLineEdit* edit = form.wordFrame->WordEdit;
    edit->setText(verb);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &release);
  }

  QString ReadPage() const {
    QFile f(state_.folders.html + ProcessFileName("verb.html"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
  }

  // One add-on file pair in the state's add-on folder with a single word.
  void WriteAddOn(const QString& sil, const QString& word, const QString& title,
                  const QByteArray& text) {
    QDir().mkpath(state_.folders.addOn);
    QFile cat(state_.folders.addOn + "wordinfo.txt");
    ASSERT_TRUE(cat.open(QIODevice::WriteOnly));
    cat.write((sil + "\tnotes;12;3\tx\t" + title + "\n").toUtf8());
    QByteArray key = word.toUtf8().leftJustified(12, ' ');
    QByteArray record = key;
    for (uint32_t v : {0u, static_cast<uint32_t>(text.size())})
      for (int b = 0; b < 4; ++b) record.append(static_cast<char>((v >> (8 * b)) & 0xFF));
    QFile index(state_.folders.addOn + "notes.index");
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write(record);
    QFile data(state_.folders.addOn + "notes.data");
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    data.write(text);
  }

  ScopedEnv env_;  // the environment above, restored when the test ends
  QTemporaryDir dir_;
  TProgramState state_;
  std::vector<Prompt> prompts_;
  std::deque<PromptAnswer> answers_;
  std::vector<QString> opened_;
};

// The same on the build's own core library and shipped data; skipped when the
// build made no core library, failed when it is there but conjugates nothing.
class MainWindowOnSelvan8 : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    if (!LibraryBuilt("selvan8.so")) GTEST_SKIP() << "the core library is not built";
    env_.Set("TAMLOR_CLASS_REGISTRY", TAMLOR_OUT_DIR "/class-registry");
    ASSERT_TRUE(ClassRegistry::Load().FindProgId("Selvan8.Languages"))
        << "the core library is built but not in " TAMLOR_OUT_DIR "/class-registry";
    try {
      AutoObject::Create("Selvan8.Languages").Obj("Item", int32_t(0)).Obj("ActiveWord");
    } catch (const std::exception& e) {
      FAIL() << "the core library is built but gives no active word: " << e.what();
    }
  }
};

}  // namespace tamlor
