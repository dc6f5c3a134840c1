// What a new user meets in the first minutes: the program finds the libraries
// that ship with it, says so when there are none, puts the focus where typing
// is meant to go, forgives blanks and capitals, knows reflexives of listed
// verbs, keeps the window where it was left, shows help, print preview and
// copy notes, and lays out its strip and about box readably.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <fstream>

#include "app/aboutbox.h"
#include "app/settings.h"
#include "tests/app/mainwindow_fixture.h"
#include "ui/browserframe.h"
#include "ui/helptopics.h"

namespace tamlor {
namespace {

namespace fs = std::filesystem;

// The second place is found from the program's folder: from /opt/t/bin one level up and into
// lib/tamlor. An empty folder gives no places at all, not paths relative to the current directory.
TEST(ProgramRegistry, ShipsBesideTheProgramOrInItsInstalledLibraryFolder) {
  const auto files = ClassRegistry::ProgramRegistries("/opt/t/bin");
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0], fs::path("/opt/t/bin/class-registry"));
  EXPECT_EQ(files[1], fs::path("/opt/t/lib/tamlor/class-registry"));
  EXPECT_TRUE(ClassRegistry::ProgramRegistries({}).empty());

  // Without the variable the program's own registries come first.
  std::vector<fs::path> path;
  {
    // The search path is read inside the block, while the variable is unset. ScopedEnv ends with
    // the block, and the checks below work on the copy.
    ScopedEnv env;
    env.Unset("TAMLOR_CLASS_REGISTRY");
    path = ClassRegistry::SearchPath();
  }
  // On Linux this link leads to the running executable, here the test program itself, so its
  // folder is the expected one wherever the build lies.
  const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
  ASSERT_GE(path.size(), 2u);
  EXPECT_EQ(path[0], program / "class-registry");
}

TEST(ProgramRegistry, RelativeServerFilesLieBesideTheRegistry) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path file = fs::path(dir.path().toStdString()) / "class-registry";
  // The stream is a temporary and closes at the end of this statement. The text is therefore in
  // the file before LoadFiles reads it.
  std::ofstream(file) << "class\t{11111111-2222-3333-4444-555555555555}\tA.Languages\tBoth\t"
                         "a.so\n"
                         "class\t{11111111-2222-3333-4444-555555555556}\tB.Languages\tBoth\t"
                         "/abs/b.so\n";
  const ClassRegistry r = ClassRegistry::LoadFiles({file});
  // Found although the file writes "A.Languages", so the lookup ignores case. This is an ASSERT
  // because the next line dereferences the result.
  ASSERT_TRUE(r.FindProgId("a.languages"));
  EXPECT_EQ(r.FindProgId("a.languages")->server, file.parent_path() / "a.so");
  EXPECT_EQ(r.FindProgId("B.Languages")->server, fs::path("/abs/b.so"));
}

// Started with no registry variable, as build/out/tamlor is: the test program
// lives in the same folder and finds the libraries built there.
TEST_F(MainWindowOnSelvan8, StartsWithoutTheRegistryVariable) {
  // Must come before the window is made, since the window has already looked for its libraries
  // when the constructor returns.
  env_.Unset("TAMLOR_CLASS_REGISTRY");
  TTamlor8MainForm form(state_);
  // The form is not shown here, so isVisible would be false for any child. isHidden tells whether
  // the label itself was hidden.
  EXPECT_TRUE(form.lblNoLanguages->isHidden());
  EXPECT_TRUE(form.languagesFrame->SelectLanguageBySil("spa"));
}

// This fixture provides no language library, unlike MainWindowOnSelvan8. The message takes the
// place of the main panel and has to name the file the user needs.
TEST_F(MainWindowFixture, WithoutAnyLibraryTheWindowSaysWhatToDo) {
  TTamlor8MainForm form(state_);
  form.show();
  EXPECT_TRUE(form.mainpanel->isHidden());
  ASSERT_FALSE(form.lblNoLanguages->isHidden());
  EXPECT_TRUE(form.lblNoLanguages->text().contains("No language was found"));
  EXPECT_TRUE(form.lblNoLanguages->text().contains("tamlorlanguages.xml"));
}

TEST_F(MainWindowOnSelvan8, FocusGoesWhereTypingIsMeant) {
  {
    // The first window lives in its own block so that it is gone, with whatever it saves on
    // closing, before the second start below.
    TTamlor8MainForm form(state_);
    form.show();
    // First start: nothing chosen, the labelled combo waits for a language.
    EXPECT_EQ(form.languagesFrame->cmbLanguages->currentIndex(), -1);
    // focusWidget() names the child that has or would get the focus in this window. It gives an
    // answer even when the window system has not made the window active.
    EXPECT_EQ(form.focusWidget(), form.languagesFrame->cmbLanguages);
    EXPECT_EQ(form.languagesFrame->lblLanguage->text(), "&Language: ");
    EXPECT_EQ(form.languagesFrame->cmbLanguages->placeholderText(), "Choose a language");
    ChooseLanguage(form, "spa");
    EXPECT_EQ(form.focusWidget(), form.wordFrame->WordEdit);
    // A language name typed into the combo stays there until the user stops.
    QComboBox* combo = form.languagesFrame->cmbLanguages;
    combo->setFocus();
    QApplication::processEvents();
    // Real focus needs an active window, which a test machine may not grant. The typing part is
    // skipped in that case instead of failing.
    if (combo->hasFocus()) {
      // The letters count as one search however long the combo takes over each
      // of them (an instrumented build on a loaded machine can pass the usual
      // pause between two keys).
      const int interval = QApplication::keyboardInputInterval();
      // The value is larger than the 30000 ms bound of the wait below. The focus therefore cannot
      // be waiting for this interval to run out when the test passes.
      QApplication::setKeyboardInputInterval(60000);
      for (const char* key : {"S", "p", "a"}) {
        // The event carries text but no key code, which is enough for the combo's search.
        // sendEvent delivers it before returning, so the focus can be checked after each letter:
        // it must still be in the combo.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        QApplication::sendEvent(combo, &press);
        EXPECT_EQ(form.focusWidget(), combo) << key;
      }
      QElapsedTimer wait;
      wait.start();
      // The loop ends as soon as the focus moves; the long bound only serves slow
      // (instrumented, loaded) runs.
      while (form.focusWidget() == combo && wait.elapsed() < 30000) QApplication::processEvents();
      // The interval belongs to the whole application, so the old value is put back for the tests
      // that follow.
      QApplication::setKeyboardInputInterval(interval);
      EXPECT_EQ(form.focusWidget(), form.wordFrame->WordEdit);
      EXPECT_EQ(state_.language.sil, "spa");
    }
  }
  // Next start: Spanish is shown again, and typed letters go to the verb box.
  state_.language = TTamlorLanguage();
  TTamlor8MainForm again(state_);
  again.show();
  // The language in state_ was cleared above, so "spa" has to come from what the first window left
  // behind and not from that field.
  EXPECT_EQ(again.wordFrame->Sil(), "spa");
  EXPECT_EQ(again.focusWidget(), again.wordFrame->WordEdit);
}

TEST_F(MainWindowOnSelvan8, BlanksCapitalsAndReflexives) {
  // With the warning on, a word that is not recognised raises a prompt. The cases below can thus
  // show that none of them counts as unknown.
  state_.settings.warnnonexistent = true;
  TTamlor8MainForm form(state_);
  ChooseLanguage(form, "spa");
  // What is typed, the word expected both in the edit box and in the program's state, and a form
  // that must stand on the page. For " tener " these are "tener" and "tengo".
  struct Case {
    const char* typed;
    const char* conjugated;
    const char* form;
  };
  for (const Case& c : {Case{" tener ", "tener", "tengo"}, Case{"Tener", "tener", "tengo"},
                        Case{"\tTENER  ", "tener", "tengo"}, Case{"lavarse", "lavarse", "lavo"}}) {
    // Emptied for each case, so that a prompt is reported with the word that caused it.
    prompts_.clear();
    TypeAndEnter(form, c.typed);
    for (const Prompt& p : prompts_) ADD_FAILURE() << c.typed << ": " << p.text.toStdString();
    EXPECT_EQ(form.wordFrame->WordEdit->text(), c.conjugated) << c.typed;
    EXPECT_EQ(state_.language.verb, c.conjugated) << c.typed;
    EXPECT_TRUE(ReadPage().contains(c.form)) << c.typed;
  }
  // A word that is no listed verb, whatever its letters, is still unknown.
  prompts_.clear();
  // The ending "se" alone does not make a word acceptable. The prompt also quotes the word with
  // its capital, as typed, not in the small letters used for the lookup.
  TypeAndEnter(form, "Zurbarse");
  ASSERT_EQ(prompts_.size(), 1u);
  EXPECT_TRUE(prompts_[0].text.startsWith("'Zurbarse' is not in Tamlor's list of verbs"));
}

TEST_F(MainWindowFixture, WindowPlacementIsSavedAtExitAndRestored) {
  {
    // The placement is checked after this block because it is saved when the window goes away.
    TTamlor8MainForm form(state_);
    form.show();
    form.move(40, 30);
    form.resize(800, 600);
    // Lets the move and resize events arrive before the window is destroyed.
    QApplication::processEvents();
  }
  EXPECT_EQ(state_.settings.windowWidth, 800);
  EXPECT_EQ(state_.settings.windowHeight, 600);
  EXPECT_EQ(state_.settings.windowLeft, 40);
  EXPECT_EQ(state_.settings.windowTop, 30);
  // Clears the placement in memory. The second window can match 800 by 600 at 40, 30 only if it
  // reads the saved values back.
  state_.settings = TTamlorSettings();
  TTamlor8MainForm again(state_);
  // Checked without show(): size and position must be set by the time the constructor returns.
  EXPECT_EQ(again.size(), QSize(800, 600));
  EXPECT_EQ(again.pos(), QPoint(40, 30));
}

TEST_F(MainWindowFixture, HelpOpensInTheProgramWhenTheDesktopCannot) {
  TTamlor8MainForm form(state_);
  // Returning false reports that the desktop could not open the page, which is what sends the form
  // to its own viewer. The address is recorded first, to show that the desktop was asked.
  SetShellOpenHandler([this](const QString& url) {
    opened_.push_back(url);
    return false;
  });
  // Stands in for the question put to the user, so that the search action runs without waiting for
  // input.
  form.AskHelpSearch = [](QWidget*) { return QStringLiteral("reverse lookup"); };
  // The search stays last: the check after the loop reads the page it leaves in the viewer.
  const std::pair<QAction*, const char*> pages[] = {{form.HelpContents, "/help/index.html"},
                                                    {form.HelpIndex, "/help/helpindex.html"},
                                                    {form.HelpSearch, "/help/search.html"}};
  for (const auto& [a, page] : pages) {
    a->trigger();
    QWidget* viewer = HelpViewerWindow();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    auto* browser = viewer->findChild<QTextBrowser*>("HelpBrowser");
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->source().toLocalFile().endsWith(page)) << page;
    EXPECT_FALSE(browser->toPlainText().isEmpty());
  }
  // "reverse lookup" has to lead to this topic title, which shows that the page holds results for
  // the words asked and is not just any page.
  EXPECT_TRUE(HelpViewerWindow()
                  ->findChild<QTextBrowser*>("HelpBrowser")
                  ->toPlainText()
                  .contains("Finding the verb of a form"));
  // One request for each of the three actions: the desktop is tried first every time, even after
  // it has failed.
  EXPECT_EQ(opened_.size(), 3u);
  EXPECT_TRUE(prompts_.empty());
  form.close();
  // Closing the main window must take the viewer along. Both outcomes pass, a viewer that no
  // longer exists and one that is merely hidden.
  EXPECT_FALSE(HelpViewerWindow() && HelpViewerWindow()->isVisible());
}

TEST_F(MainWindowFixture, ErrorReportOpensInTheProgramWhenTheDesktopCannot) {
  TTamlor8MainForm form(state_);
  SetShellOpenHandler([this](const QString& url) {
    opened_.push_back(url);
    return false;
  });
  // The report goes the same way as the help pages: one request to the desktop, then the program's
  // own viewer. No prompt may appear, as the fallback is not an error for the user.
  form.HelpSendErrorReport->trigger();
  ASSERT_EQ(opened_.size(), 1u);
  QWidget* viewer = HelpViewerWindow();
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  auto* browser = viewer->findChild<QTextBrowser*>("HelpBrowser");
  ASSERT_NE(browser, nullptr);
  // The page is a file produced for the report, so the test looks at its name and at the
  // "Versions:" heading, not at the full text, which differs between machines.
  EXPECT_TRUE(browser->source().toLocalFile().endsWith("/html/errorreport.html"));
  EXPECT_TRUE(browser->toPlainText().contains("Versions:"));
  EXPECT_TRUE(prompts_.empty());
  form.close();
}

TEST_F(MainWindowOnSelvan8, PrintPreviewShowsThePageAndPrintFailuresAreTold) {
  TTamlor8MainForm form(state_);
  form.show();
  ChooseLanguage(form, "spa");
  TypeAndEnter(form, "tener");
  Tbrowserframe* frame = form.wordFrame->pageBrowser;
  const QString pdf = dir_.path() + "/page.pdf";
  // The setup is static and applies to all browser frames. It sends the output to a PDF file, so
  // the test needs no printer.
  Tbrowserframe::SetPrinterSetup([&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
  });
  bool shown = false;
  // Must be queued before the trigger, which does not return while the preview is open. The timer
  // fires inside the preview's event loop, notes that it is visible and closes it; without the
  // close the test would hang.
  QTimer::singleShot(0, [&] {
    if (QWidget* preview = frame->PreviewDialog()) {
      shown = preview->isVisible();
      preview->close();
    }
  });
  frame->btnPreview->trigger();
  // Stays false if no preview came up or if it was not visible, so a trigger that does nothing
  // fails here.
  EXPECT_TRUE(shown);
  EXPECT_EQ(frame->PreviewDialog(), nullptr);

  frame->btnPrint->trigger();
  // A file that is missing or nearly empty does not pass: the size must be above 1000 bytes.
  EXPECT_GT(QFile(pdf).size(), 1000);
  EXPECT_TRUE(prompts_.empty());

  // The folder does not exist, so the file cannot be created. The failure has to reach the user as
  // exactly one prompt.
  Tbrowserframe::SetPrinterSetup([&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(dir_.path() + "/no/such/folder/page.pdf");
  });
  frame->btnPrint->trigger();
  // Clears the static setup, whose lambda holds references to this test's locals. Left in place,
  // it would be called by a later test after those are gone.
  Tbrowserframe::SetPrinterSetup({});
  ASSERT_EQ(prompts_.size(), 1u);
  EXPECT_TRUE(prompts_[0].text.startsWith("The page could not be printed into "));
}

TEST_F(MainWindowOnSelvan8, CopyButtonsSayWhatTheyDid) {
  TTamlor8MainForm form(state_);
  ChooseLanguage(form, "spa");
  TypeAndEnter(form, "tener");
  Tbrowserframe* frame = form.wordFrame->pageBrowser;
  // Nothing selected: the whole page, as text and as wiki text.
  frame->btnCopy->trigger();
  EXPECT_EQ(form.statusBar()->currentMessage(), "The whole page was copied to the clipboard.");
  EXPECT_TRUE(QApplication::clipboard()->text().contains("tuvieron"));
  // The clipboard carries the page in two forms, plain text and HTML, so that the target program
  // can take the one it understands.
  EXPECT_TRUE(QApplication::clipboard()->mimeData()->html().contains(QString::fromUtf8("tenéis")));
  frame->btnWikiCopy->trigger();
  EXPECT_EQ(form.statusBar()->currentMessage(), "The whole page was copied as wiki text.");
  const QString wiki = QApplication::clipboard()->text();
  EXPECT_TRUE(wiki.contains(QString::fromUtf8("tenéis"))) << wiki.toStdString();
  // Headings stand alone; tables follow one another, none inside another.
  int open = 0;
  // A running count of open tables. A start raises it to 1 and an end brings it back to 0; a start
  // inside an open table would make it 2 and fail.
  for (const QString& line : wiki.split(QStringLiteral("\r\n"))) {
    if (line.startsWith(QLatin1Char('!'))) {
      // A heading line that also held "tengo" would mean that a table had been run together with
      // its heading.
      EXPECT_FALSE(line.contains("tengo")) << line.toStdString();
    }
    if (line.startsWith("(:table ")) {
      EXPECT_EQ(++open, 1) << "a table inside a table";
    }
    if (line.startsWith("(:tableend:)")) --open;
  }
  // Zero at the end means that each table start had its end. The check in the loop alone would let
  // a last table stay open.
  EXPECT_EQ(open, 0);
  EXPECT_TRUE(wiki.contains(QStringLiteral("tengo"))) << wiki.toStdString();
  // With a selection the same two buttons give other messages. The selection covers the whole page
  // here, so the wording depends on there being a selection and not on how much it covers.
  frame->HtmlViewer()->selectAll();
  frame->btnCopy->trigger();
  EXPECT_EQ(form.statusBar()->currentMessage(), "Copied to the clipboard.");
  EXPECT_TRUE(QApplication::clipboard()->text().contains("tengo"));
  frame->btnWikiCopy->trigger();
  EXPECT_EQ(form.statusBar()->currentMessage(), "Copied as wiki text.");
}

TEST_F(MainWindowOnSelvan8, FilterChoicesAndAboutTextsAreNotClipped) {
  TTamlor8MainForm form(state_);
  // A fixed size makes the space for the language panel the same on each run.
  form.resize(800, 600);
  form.show();
  form.languagesFrame->btnMore->click();
  // Layouts are worked out when events are handled; before that the geometries below would still
  // be the old ones.
  QApplication::processEvents();
  const QList<QAbstractButton*> radios = form.languagesFrame->filterButtons->buttons();
  ASSERT_EQ(radios.size(), 3);
  const QGroupBox* group = form.languagesFrame->radLanguageFilter;
  for (int i = 0; i < 3; ++i) {
    const QAbstractButton* b = radios[i];
    // A button lower than its size hint would have its text cut off. The next check makes sure
    // that it also lies wholly inside the group box.
    EXPECT_GE(b->height(), b->sizeHint().height()) << i;
    EXPECT_TRUE(group->contentsRect().contains(b->geometry())) << i;
    if (i > 0) {
      // Each button is compared with the one before it, which is enough for buttons laid out in
      // order.
      EXPECT_FALSE(b->geometry().intersects(radios[i - 1]->geometry())) << i;
    }
  }
  EXPECT_GE(form.pnlLanguages->height(), form.languagesFrame->sizeHint().height());

  Taboutbox box(state_, &form);
  box.show();
  QApplication::processEvents();
  const QPlainTextEdit* memo = box.reportMemo;
  const QFontMetrics metrics(memo->font());
  // The width in pixels of the longest line, measured in the memo's own font, because the line
  // with the most characters need not be the widest.
  int widest = 0;
  for (const QString& line : memo->toPlainText().split('\n'))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  // Every line fits, unless the box has grown to most of the screen.
  const int most = QGuiApplication::primaryScreen()->availableGeometry().width() * 4 / 5;
  EXPECT_TRUE(memo->viewport()->width() >= widest || box.width() >= most)
      << memo->viewport()->width() << " " << widest << " " << box.width();
  EXPECT_GT(box.width(), 335);
}

}  // namespace
}  // namespace tamlor
