// The program on the build's paradigm-class library: Polish offered in the
// language combo among the other libraries' languages, "robić" typed and
// Enter pressed, its page shown; Farsi and Arabic pages right to left, tense grid
// included. Screenshots of
// the window are saved when TAMLOR_SCREENSHOT_STO (TAMLOR_SCREENSHOT_STO_RTL)
// names a PNG file.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>
#include <limits>

#include "platform/automation/registry.h"
#include "tests/app/mainwindow_fixture.h"
#include "ui/browserframe.h"

namespace tamlor {
namespace {

class MainWindowOnSelvan8sto : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    if (!LibraryBuilt("selvan8sto.so")) GTEST_SKIP() << "the paradigm-class library is not built";
    env_.Set("TAMLOR_CLASS_REGISTRY", TAMLOR_OUT_DIR "/class-registry");
    ASSERT_TRUE(ClassRegistry::Load().FindProgId("Selvan8sto.Languages"))
        << "the paradigm-class library is built but not in " TAMLOR_OUT_DIR "/class-registry";
  }
};

TEST_F(MainWindowOnSelvan8sto, ConjugateRobicInPolish) {
  TTamlor8MainForm form(state_);
  form.resize(900, 640);
  form.show();
  for (const Prompt& p : prompts_) ADD_FAILURE() << "start-up: " << p.text.toStdString();
  QComboBox* combo = form.languagesFrame->cmbLanguages;
  EXPECT_GE(combo->findText("Polish", Qt::MatchContains), 0);
  ASSERT_TRUE(form.languagesFrame->SelectLanguageBySil("pol"));
  emit combo->activated(combo->currentIndex());
  TWordFrame* w = form.wordFrame;
  ASSERT_EQ(w->Sil(), "pol");

  TypeAndEnter(form, QString::fromUtf8("robić"));
  for (const Prompt& p : prompts_) ADD_FAILURE() << p.text.toStdString();
  // The page file writes letters outside Windows-1252 as character references.
  EXPECT_TRUE(ReadPage().contains("robi&#281;"));
  const QString shown = w->pageBrowser->HtmlViewer()->toPlainText();
  EXPECT_TRUE(shown.contains(QString::fromUtf8("robisz")));
  EXPECT_TRUE(shown.contains(QString::fromUtf8("robiłyście")));

  const QByteArray shot = qgetenv("TAMLOR_SCREENSHOT_STO");
  if (!shot.isEmpty()) {
    QApplication::processEvents();
    EXPECT_TRUE(form.grab().save(QString::fromLocal8Bit(shot), "PNG"));
  }
}

TEST_F(MainWindowOnSelvan8sto, ArabicAndFarsiPagesReadRightToLeft) {
  TTamlor8MainForm form(state_);
  form.resize(900, 640);
  form.show();
  const struct {
    const char* sil;
    const char* verb;
    const char* form;
  } cases[] = {{"pes", "کردن", "می\u200cکنم"}, {"arb", "كتب", "يكتبون"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(form.languagesFrame->SelectLanguageBySil(c.sil));
    emit form.languagesFrame->cmbLanguages->activated(
        form.languagesFrame->cmbLanguages->currentIndex());
    TypeAndEnter(form, QString::fromUtf8(c.verb));
    for (const Prompt& p : prompts_) ADD_FAILURE() << p.text.toStdString();
    EXPECT_TRUE(ReadPage().contains("<table dir=rtl>")) << c.sil;
    EXPECT_TRUE(form.wordFrame->pageBrowser->HtmlViewer()->toPlainText().contains(
        QString::fromUtf8(c.form)))
        << c.sil;
  }
  // The tense grid reads right to left too: Arabic's first tense stands right of the second.
  QApplication::processEvents();
  THtmlViewer* viewer = form.wordFrame->pageBrowser->HtmlViewer();
  const auto x = [viewer](const char* heading) {
    const QTextCursor found = viewer->document()->find(
        QString::fromLatin1(heading), 0,
        QTextDocument::FindCaseSensitively | QTextDocument::FindWholeWords);
    EXPECT_FALSE(found.isNull()) << heading;
    return viewer->cursorRect(found).x();
  };
  EXPECT_GT(x("Perfect"), x("Imperfect indicative"));
  const QByteArray shot = qgetenv("TAMLOR_SCREENSHOT_STO_RTL");
  if (!shot.isEmpty()) {
    QApplication::processEvents();
    EXPECT_TRUE(form.grab().save(QString::fromLocal8Bit(shot), "PNG"));
  }
}

// A Hebrew root shows one group per binyan, headed by the binyan's name in
// Hebrew script (the 8-bit tense rows once turned it into "?"); an Arabic verb
// with a final hamza keeps its hamza seats. Screenshots when
// TAMLOR_SCREENSHOT_STO_HEB / TAMLOR_SCREENSHOT_STO_ARB name PNG files.
TEST_F(MainWindowOnSelvan8sto, HebrewBinyanimHeadingsAndArabicHamza) {
  TTamlor8MainForm form(state_);
  form.resize(900, 640);
  form.show();
  const struct {
    const char* sil;
    const char* verb;
    const char* shown;
    const char* shot;
  } cases[] = {
      {"heb", "כתב", "Binyanim: \u05d4\u05ea\u05e4\u05e2\u05dc", "TAMLOR_SCREENSHOT_STO_HEB"},
      {"arb", "قرأ", "يقرؤون", "TAMLOR_SCREENSHOT_STO_ARB"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(form.languagesFrame->SelectLanguageBySil(c.sil));
    emit form.languagesFrame->cmbLanguages->activated(
        form.languagesFrame->cmbLanguages->currentIndex());
    TypeAndEnter(form, QString::fromUtf8(c.verb));
    for (const Prompt& p : prompts_) ADD_FAILURE() << p.text.toStdString();
    const QString text = form.wordFrame->pageBrowser->HtmlViewer()->toPlainText();
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.shown)))
        << c.sil << ": " << text.left(400).toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Binyanim: ?"))) << c.sil;
    const QByteArray shot = qgetenv(c.shot);
    if (!shot.isEmpty()) {
      QApplication::processEvents();
      EXPECT_TRUE(form.grab().save(QString::fromLocal8Bit(shot), "PNG"));
    }
  }
}

// Each tense of a right-to-left page is a table of one column whose heading
// is its first row: the heading stands over its own forms, not beside them.
TEST_F(MainWindowOnSelvan8sto, HebrewHeadingsStandOverTheirColumns) {
  TTamlor8MainForm form(state_);
  form.resize(1000, 640);
  form.show();
  ASSERT_TRUE(form.languagesFrame->SelectLanguageBySil("heb"));
  emit form.languagesFrame->cmbLanguages->activated(
      form.languagesFrame->cmbLanguages->currentIndex());
  TypeAndEnter(form, QString::fromUtf8("בדק"));
  for (const Prompt& p : prompts_) ADD_FAILURE() << p.text.toStdString();
  QApplication::processEvents();
  THtmlViewer* viewer = form.wordFrame->pageBrowser->HtmlViewer();
  // The horizontal extent of the first occurrence of a text, and its table.
  struct Found {
    int left = 0, right = 0;
    QTextTable* table = nullptr;
  };
  const auto find = [viewer](const QString& text) {
    const QTextCursor c = viewer->document()->find(
        text, 0, QTextDocument::FindCaseSensitively | QTextDocument::FindWholeWords);
    EXPECT_FALSE(c.isNull()) << text.toStdString();
    QTextCursor start(c), end(c);
    start.setPosition(c.selectionStart());
    end.setPosition(c.selectionEnd());
    const int a = viewer->cursorRect(start).x(), b = viewer->cursorRect(end).x();
    return Found{std::min(a, b), std::max(a, b), c.currentTable()};
  };
  // The first forms of pa'al: present, past and future of the first person.
  const struct {
    const char* heading;
    const char* form;
  } columns[] = {{"Present", "בודק"}, {"Past", "בדקתי"}, {"Future", "אבדוק"}};
  int previous = std::numeric_limits<int>::max();
  for (const auto& c : columns) {
    const Found heading = find(QString::fromLatin1(c.heading));
    const Found first = find(QString::fromUtf8(c.form));
    EXPECT_NE(heading.table, nullptr) << c.heading;
    EXPECT_EQ(heading.table, first.table) << c.heading;
    EXPECT_TRUE(heading.left < first.right && first.left < heading.right)
        << c.heading << " spans " << heading.left << ".." << heading.right << ", its form "
        << first.left << ".." << first.right;
    // Right to left: each later tense stands left of the one before.
    EXPECT_LT(heading.right, previous) << c.heading;
    previous = heading.left;
  }
}

}  // namespace
}  // namespace tamlor
