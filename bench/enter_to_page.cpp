// The program's road from Enter in the verb box to the page on screen: the
// main window on the build's selvan8 library (offscreen, a home of its own),
// a language of that library chosen, then a listed verb typed and Enter pressed, as a user
// does: the library's analysis, the tense tables or the page, the page file
// written and shown in the viewer, the plug-in message. Each iteration takes
// the next verb of a few, so no page is the one shown before.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "app/languagesframe.h"
#include "app/mainwindow.h"
#include "app/settings.h"
#include "app/wordframe.h"
#include "tests/common/scoped_env.h"
#include "ui/prompter.h"
#include "ui/shellopen.h"
#include "ui/sysenv.h"

namespace tamlor {
namespace {

// One program for the whole run: start-up is not what is measured.
class Program {
 public:
  Program() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!QCoreApplication::instance()) new QApplication(argc_, argv_);
    const std::string h = home_.path().toStdString();
    env_.Set("HOME", h);
    env_.Set("XDG_CONFIG_HOME", h + "/config");
    env_.Set("XDG_DATA_HOME", h + "/data");
    env_.Set("XDG_DATA_DIRS", h + "/shared");
    env_.Set("XDG_DOCUMENTS_DIR", h + "/Documents");
    env_.Set("TAMLOR_CLASS_REGISTRY", TAMLOR_OUT_DIR "/class-registry");
    // A box would wait for a user: every one is counted and answered at once.
    SetPrompter([this](QWidget*, const Prompt&) {
      ++prompts_;
      return PromptAnswer::No;
    });
    SetShellOpenHandler([](const QString&) { return true; });
    form_ = std::make_unique<TTamlor8MainForm>(state_);
    form_->resize(900, 640);
    form_->show();
  }
  ~Program() {
    form_.reset();
    SetPrompter({});
    SetShellOpenHandler({});
  }

  bool Choose(const QString& sil) {
    TLanguagesFrame* f = form_->languagesFrame;
    for (int row = 0; row < f->ItemCount(); ++row)
      if (f->Item(row)->sil == sil &&
          f->Item(row)->comobject.compare(QStringLiteral("Selvan8.Languages"),
                                          Qt::CaseInsensitive) == 0) {
        f->cmbLanguages->setCurrentIndex(row);
        emit f->cmbLanguages->activated(row);
        QApplication::processEvents();
        return form_->wordFrame->Sil() == sil;
      }
    return false;
  }

  // Types the verb and presses Enter; the page is written and shown when
  // this returns.
  void TypeAndEnter(const QString& verb) {
    QLineEdit* edit = form_->wordFrame->WordEdit;
    edit->setText(verb);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &release);
  }

  qint64 PageSize() const {
    return QFile(state_.folders.html + ProcessFileName("verb.html")).size();
  }
  int Prompts() const { return prompts_; }

 private:
  int argc_ = 1;
  char name_[16] = "bench";
  char* argv_[2] = {name_, nullptr};
  QTemporaryDir home_;
  ScopedEnv env_;
  TProgramState state_;
  std::unique_ptr<TTamlor8MainForm> form_;
  int prompts_ = 0;
};

Program& TheProgram() {
  static Program program;
  return program;
}

void BM_EnterToPage(benchmark::State& state, const char* sil, std::vector<const char*> verbs) {
  if (!QFile::exists(TAMLOR_OUT_DIR "/selvan8.so"))
    return state.SkipWithError("the selvan8 library is not built");
  Program& program = TheProgram();
  if (!program.Choose(QString::fromLatin1(sil)))
    return state.SkipWithError("the language is not offered; build the project first");
  program.TypeAndEnter(QString::fromUtf8(verbs.back()));  // the language's first page
  const int prompts = program.Prompts();
  size_t next = 0;
  for (auto _ : state) {
    program.TypeAndEnter(QString::fromUtf8(verbs[next]));
    next = (next + 1) % verbs.size();
  }
  if (program.Prompts() != prompts) return state.SkipWithError("a box asked the user something");
  if (program.PageSize() <= 0) return state.SkipWithError("no page was written");
  state.counters["page_bytes"] = static_cast<double>(program.PageSize());
}
BENCHMARK_CAPTURE(BM_EnterToPage, spanish, "spa",
                  {"tener", "hablar", "comer", "vivir", "hacer", "decir", "poner", "salir"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EnterToPage, turkish, "tur",
                  {"gelmek", "gitmek", "yapmak", "okumak", "yazmak", "almak", "vermek", "bilmek"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tamlor
