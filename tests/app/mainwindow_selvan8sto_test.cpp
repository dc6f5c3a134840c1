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

}  // namespace
}  // namespace tamlor
