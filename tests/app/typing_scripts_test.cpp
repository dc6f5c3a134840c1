// Verbs typed in the program as their languages are written: Romanian,
// Turkish and Russian letters give the listed verb's page without a question;
// Urdu and Yiddish pages show their own scripts right to left; a letter a
// language has no place for is refused with the way it is typed; the
// paradigm-class library's Polish has a verb box and a list in Polish order.
// A grab of each page is saved in $TAMLOR_SCREENSHOT_DIR when that is set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTreeView>
#include <QTreeWidget>

#include "app/morphologyframe.h"
#include "platform/automation/registry.h"
#include "tests/app/mainwindow_fixture.h"
#include "ui/browserframe.h"

namespace tamlor {
namespace {

void Shoot(QWidget* w, const QString& name) {
  const QString dir = qEnvironmentVariable("TAMLOR_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  QApplication::processEvents();
  EXPECT_TRUE(w->grab().save(dir + "/" + name + ".png", "PNG"));
}

TEST_F(MainWindowOnSelvan8, VerbsTypedInTheirOwnLettersAndScripts) {
  TTamlor8MainForm form(state_);
  form.resize(1000, 700);
  form.show();
  const struct {
    const char* sil;
    const char* verb;
    const char* shown;  // a form the page shows
    const char* notShown;
  } cases[] = {
      {"ron", "spăla", "spală", "?"},        {"tur", "çalışmak", "çalışıyorum", "??"},
      {"rus", "читать", "чита\u0301ю", "?"}, {"urd", "بولنا", "بولتا", "?"},
      {"yih", "מאַכן", "מאכן", "?"},          {"hin", "करना", "karnā", " T"},
  };
  for (const auto& c : cases) {
    prompts_.clear();
    ChooseLanguage(form, c.sil);
    TypeAndEnter(form, QString::fromUtf8(c.verb));
    for (const Prompt& p : prompts_) ADD_FAILURE() << c.sil << ": " << p.text.toStdString();
    const QString text = form.wordFrame->pageBrowser->HtmlViewer()->toPlainText();
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.shown)))
        << c.sil << ": " << text.left(600).toStdString();
    EXPECT_FALSE(text.contains(QString::fromUtf8(c.notShown)))
        << c.sil << ": " << text.toStdString();
    Shoot(&form, QString::fromLatin1(c.sil));
  }

  // Hindi and Urdu pages: the present of "to be", which other verbs do not
  // have, leaves no empty heading; Urdu tenses read from the right, the
  // pronoun right of its form.
  THtmlViewer* viewer = form.wordFrame->pageBrowser->HtmlViewer();
  const auto x = [viewer](const char* text) {
    const QTextCursor found = viewer->document()->find(QString::fromUtf8(text));
    EXPECT_FALSE(found.isNull()) << text;
    return viewer->cursorRect(found).x();
  };
  const struct {
    const char* sil;
    const char* verb;
    const char* toBe;
  } twoScripts[] = {{"hin", "bolnā", "होना"}, {"urd", "bolnā", "ہونا"}};
  for (const auto& c : twoScripts) {
    ChooseLanguage(form, c.sil);
    TypeAndEnter(form, QString::fromUtf8(c.verb));
    EXPECT_FALSE(viewer->toPlainText().contains(QString::fromUtf8(c.toBe))) << c.sil;
  }
  QApplication::processEvents();
  EXPECT_GT(x("میں"), x("بولتا ہوں"));
  EXPECT_LT(x("mai\u0303"), x("bolt\u0101 h\u016B\u0303"));
  for (const Prompt& p : prompts_) ADD_FAILURE() << p.text.toStdString();

  prompts_.clear();
  ChooseLanguage(form, "rus");
  TypeAndEnter(form, QString::fromUtf8("читаĝ"));
  ASSERT_EQ(prompts_.size(), 1u);
  EXPECT_TRUE(prompts_[0].text.contains(QString::fromUtf8(
      "Russian is typed in Latin transcription or Cyrillic: \"chitat'\" or \"читать\"")))
      << prompts_[0].text.toStdString();

  // The reverse-lookup box says the same in place of its rows, without a
  // dialog at each key; a form it can read takes the rows back.
  prompts_.clear();
  ChooseLanguage(form, "tur");
  TMorphology* box = form.wordFrame->morphologyBox;
  ASSERT_TRUE(box->contentPanel->isVisibleTo(box));
  box->edtInflectedForm->setText(QString::fromUtf8("çalışıyorж"));
  EXPECT_TRUE(prompts_.empty());
  EXPECT_EQ(box->MorphoTree->topLevelItemCount(), 0);
  EXPECT_TRUE(box->lblRefused->isVisibleTo(box));
  EXPECT_EQ(box->lblRefused->text(),
            QString::fromUtf8("\"ж\" is not a letter of Turkish: Turkish is typed in the Turkish "
                              "alphabet, or with I for ı, G for ğ, S for ş: \"çalışmak\" or "
                              "\"çalISmak\""));
  Shoot(&form, QStringLiteral("tur-lookup-refused"));
  box->edtInflectedForm->setText(QString::fromUtf8("çalışıyorum"));
  EXPECT_TRUE(prompts_.empty());
  EXPECT_FALSE(box->lblRefused->isVisibleTo(box));
  ASSERT_EQ(box->MorphoTree->topLevelItemCount(), 2);

  // The verbs it finds are written as the verb list writes them, and choosing
  // one conjugates it.
  const struct {
    const char* sil;
    const char* typed;
    const char* verb;
  } found[] = {{"tur", "çalışıyorum", "çalışmak"}, {"ron", "spălăm", "spăla"}};
  for (const auto& f : found) {
    ChooseLanguage(form, f.sil);
    box->edtInflectedForm->setText(QString::fromUtf8(f.typed));
    ASSERT_GE(box->MorphoTree->topLevelItemCount(), 2) << f.sil;
    EXPECT_EQ(box->MorphoTree->topLevelItem(0)->text(0), QString::fromUtf8(f.verb)) << f.sil;
    emit box->edtInflectedForm->returnPressed();
    EXPECT_EQ(form.wordFrame->WordEdit->text(), QString::fromUtf8(f.verb)) << f.sil;
    EXPECT_TRUE(form.wordFrame->pageBrowser->HtmlViewer()->toPlainText().contains(
        QString::fromUtf8(f.typed)))
        << f.sil;
  }
  for (const Prompt& p : prompts_) ADD_FAILURE() << p.text.toStdString();
}

class TypingOnSelvan8sto : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    if (!LibraryBuilt("selvan8sto.so")) GTEST_SKIP() << "the paradigm-class library is not built";
    env_.Set("TAMLOR_CLASS_REGISTRY", TAMLOR_OUT_DIR "/class-registry");
    ASSERT_TRUE(ClassRegistry::Load().FindProgId("Selvan8sto.Languages"));
  }
};

TEST_F(TypingOnSelvan8sto, PolishHasAVerbBoxAndItsOwnOrder) {
  TTamlor8MainForm form(state_);
  form.resize(1000, 700);
  form.show();
  ChooseLanguage(form, "pol");
  TWordFrame* w = form.wordFrame;
  EXPECT_TRUE(w->verbEntryPanel->isVisible());
  int bac = -1, bawic = -1;
  const QAbstractItemModel* model = w->WordList->model();
  for (int row = 0; row < model->rowCount(); ++row) {
    const QString name = model->data(model->index(row, 0), Qt::DisplayRole).toString();
    if (name == QString::fromUtf8("bać się")) bac = row;
    if (name == QString::fromUtf8("bawić się")) bawic = row;
  }
  ASSERT_GE(bac, 0);
  ASSERT_GE(bawic, 0);
  EXPECT_LT(bac, bawic);
  w->WordList->scrollTo(model->index(bac, 0));
  TypeAndEnter(form, QString::fromUtf8("bać się"));
  for (const Prompt& p : prompts_) ADD_FAILURE() << p.text.toStdString();
  Shoot(&form, QStringLiteral("pol"));
  // A Hebrew page: its headings over their own columns.
  ChooseLanguage(form, "heb");
  TypeAndEnter(form, QString::fromUtf8("כתב"));
  Shoot(&form, QStringLiteral("heb"));
}

}  // namespace
}  // namespace tamlor
