// The program on the build's own core library and shipped data: start-up,
// Spanish, "tener" typed and Enter pressed, the page shown, and the language
// back at the next start. A screenshot of the window is saved when
// TAMLOR_SCREENSHOT names a PNG file.
#include <gtest/gtest.h>
#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include "app/languageoptionsform.h"
#include "app/morphologyframe.h"
#include "app/optionsform.h"
#include "app/propertygrid.h"
#include "app/technicalinfo.h"
#include "app/wordlistmodel.h"
#include "app/wordsearch.h"
#include "platform/automation/registry.h"
#include "tests/app/mainwindow_fixture.h"
#include "ui/browserframe.h"

namespace tamlor {
namespace {

QTextDocument* w_document(TTamlor8MainForm& form) {
  return form.wordFrame->pageBrowser->HtmlViewer()->document();
}

QString ReadAll(const QString& file);

// The reverse-lookup box and the incremental search as a new user meets
// them. Screenshots are saved when TAMLOR_SCREENSHOT_LOOKUP and
// TAMLOR_SCREENSHOT_SEARCH name PNG files.
TEST_F(MainWindowOnSelvan8, ReverseLookupAndIncrementalSearch) {
  TTamlor8MainForm form(state_);
  form.resize(900, 640);
  form.show();
  ASSERT_TRUE(form.languagesFrame->SelectLanguageBySil("spa"));
  emit form.languagesFrame->cmbLanguages->activated(
      form.languagesFrame->cmbLanguages->currentIndex());
  TWordFrame* w = form.wordFrame;
  TMorphology* box = w->morphologyBox;
  EXPECT_TRUE(box->contentPanel->isVisibleTo(box));
  EXPECT_FALSE(box->hatchBackground->isVisibleTo(box));

  box->edtInflectedForm->setText("tuvieron");
  ASSERT_EQ(box->MorphoTree->topLevelItemCount(), 2);
  EXPECT_EQ(box->MorphoTree->topLevelItem(0)->text(0), "tener");
  EXPECT_EQ(box->MorphoTree->topLevelItem(0)->data(1, Qt::UserRole).toInt(), 100);
  EXPECT_EQ(box->Lines().back(), "ubicar");
  QApplication::processEvents();
  const QByteArray lookupShot = qgetenv("TAMLOR_SCREENSHOT_LOOKUP");
  if (!lookupShot.isEmpty()) {
    EXPECT_TRUE(form.grab().save(QString::fromLocal8Bit(lookupShot), "PNG"));
  }
  box->MorphoTree->setCurrentItem(box->MorphoTree->topLevelItem(0));
  EXPECT_EQ(w->WordEdit->text(), "tener");
  EXPECT_TRUE(ReadPage().contains("tuvieron"));

  // Same name and percentage twice in a row are shown once; an empty box has no rows.
  box->edtInflectedForm->setText("fuimos");
  EXPECT_EQ(box->Lines(), (QStringList{"ir\t100", "ser\t100", "fulminar"}));
  box->edtInflectedForm->clear();
  EXPECT_EQ(box->MorphoTree->topLevelItemCount(), 0);

  // Typing: each keystroke stops the previous walk; the nearest entry is
  // shown, an exact match (case ignored) selected without conjugating.
  for (const QString& text : {QStringLiteral("h"), QStringLiteral("ha"), QStringLiteral("habl")}) {
    w->WordEdit->setText(text);
    emit w->WordEdit->textEdited(text);
  }
  ASSERT_NE(w->SearchThread(), nullptr);
  EXPECT_EQ(w->findChildren<TMyThread*>().size(), 1);
  w->SearchThread()->wait();
  QApplication::processEvents();
  QModelIndex hablar;
  for (int row = 0; row < w->WordListModel()->EntryCount() && !hablar.isValid(); ++row) {
    const QModelIndex index = w->WordListModel()->index(row, 0);
    if (w->WordListModel()->Record(index)->name == "hablar") hablar = index;
  }
  ASSERT_TRUE(hablar.isValid());
  EXPECT_TRUE(w->WordList->viewport()->rect().intersects(w->WordList->visualRect(hablar)));
  EXPECT_FALSE(w->WordList->currentIndex().isValid());  // "habl" is no exact match
  w->WordEdit->setText("HABLAR");
  emit w->WordEdit->textEdited("HABLAR");
  w->SearchThread()->wait();
  QApplication::processEvents();
  const TWordRecord* selected = w->WordListModel()->Record(w->WordList->currentIndex());
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(selected->name, "hablar");
  EXPECT_EQ(w->WordEdit->text(), "HABLAR");  // not conjugated
  EXPECT_TRUE(w->WordList->viewport()->rect().intersects(
      w->WordList->visualRect(w->WordList->currentIndex())));
  const QByteArray searchShot = qgetenv("TAMLOR_SCREENSHOT_SEARCH");
  if (!searchShot.isEmpty()) {
    EXPECT_TRUE(form.grab().save(QString::fromLocal8Bit(searchShot), "PNG"));
  }

  // After every verb: nothing selected, the list colour back.
  w->WordEdit->setText("zzzz");
  emit w->WordEdit->textEdited("zzzz");
  w->SearchThread()->wait();
  QApplication::processEvents();
  EXPECT_EQ(w->WordList->palette().color(QPalette::Base), w->palette().color(QPalette::Base));
}

// Forms as users type them: a capital, a pronoun in front or glued to the
// end; each guess says where the form stands; Enter conjugates the first
// guess and the typed form is marked in the page. A screenshot is saved when
// TAMLOR_SCREENSHOT_GUESSES names a PNG file.
TEST_F(MainWindowOnSelvan8, ReverseLookupOfFormsAsUsersTypeThem) {
  TTamlor8MainForm form(state_);
  form.resize(900, 640);
  form.show();
  ChooseLanguage(form, "spa");
  TWordFrame* w = form.wordFrame;
  TMorphology* box = w->morphologyBox;
  const auto row = [box](int i) { return box->MorphoTree->topLevelItem(i); };
  // Where the form stands: the line under the verb.
  const auto info = [box](int i) {
    const QTreeWidgetItem* item = box->MorphoTree->topLevelItem(i);
    return item->childCount() > 0 ? item->child(0)->text(0) : QString();
  };

  box->edtInflectedForm->setText("Tengo");
  ASSERT_EQ(box->MorphoTree->topLevelItemCount(), 2);
  EXPECT_EQ(row(0)->text(0), "tener");
  EXPECT_EQ(box->Lines().front(), "tener\t100");
  EXPECT_EQ(info(0), "Indicative Present, yo");

  box->edtInflectedForm->setText("me lavo");
  ASSERT_GE(box->MorphoTree->topLevelItemCount(), 2);
  EXPECT_EQ(row(0)->text(0), "lavar");
  EXPECT_EQ(info(0), "Indicative Present, yo + me");

  box->edtInflectedForm->setText(QString::fromUtf8("lávate"));
  ASSERT_GE(box->MorphoTree->topLevelItemCount(), 2);
  QStringList infos;
  for (int i = 0; i + 1 < box->MorphoTree->topLevelItemCount(); ++i) {
    EXPECT_EQ(row(i)->text(0), "lavar");
    infos << info(i);
  }
  EXPECT_TRUE(infos.join(';').contains("(t\u00fa) + te")) << infos.join(';').toStdString();
  QApplication::processEvents();
  const QByteArray shot = qgetenv("TAMLOR_SCREENSHOT_GUESSES");
  if (!shot.isEmpty()) {
    EXPECT_TRUE(form.grab().save(QString::fromLocal8Bit(shot), "PNG"));
  }

  // Enter conjugates the first guess; the typed form is marked.
  box->edtInflectedForm->setText("Tuvieron");
  emit box->edtInflectedForm->returnPressed();
  EXPECT_EQ(w->WordEdit->text(), "tener");
  const QString marked = "<span class=\"found\" style=\"background-color:#ffff66\">";
  EXPECT_TRUE(ReadPage().contains(marked + "tuvieron</span>")) << ReadPage().toStdString();
  EXPECT_EQ(w->WordEdit->text(), "tener");
  box->chkHighLight->setChecked(false);
  emit box->edtInflectedForm->returnPressed();  // chosen again: conjugated again
  EXPECT_FALSE(ReadPage().contains("class=\"found\""));
  EXPECT_TRUE(prompts_.empty());
}

// A larger font for the forms than for the pronouns keeps each form on the
// line of its pronoun: the two share a baseline. The fonts apply at once.
TEST_F(MainWindowOnSelvan8, LargeFontsKeepPronounsAndFormsInLine) {
  TTamlor8MainForm form(state_);
  form.resize(900, 640);
  form.show();
  ChooseLanguage(form, "spa");
  TypeAndEnter(form, "tener");
  state_.settings.fonts[0] = "\"Arial\", 18, [], [clBlack]";
  state_.settings.fonts[1] = "\"Arial\", 18, [Bold], [clRed]";
  state_.settings.fonts[5] = "\"Arial\", 9, [], [clGreen]";
  // Tools > Options with OK and nothing changed in the dialog.
  QTimer::singleShot(0, [] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* options = qobject_cast<TOptionsForm*>(top)) options->btnOk->click();
  });
  form.ToolsOptions1Execute();
  QApplication::processEvents();
  QTextDocument* doc = w_document(form);
  const auto baseline = [doc](const QString& start) {
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
      if (!b.text().startsWith(start)) continue;
      const QRectF r = doc->documentLayout()->blockBoundingRect(b);
      const QTextLine line = b.layout()->lineAt(0);
      return r.top() + line.y() + line.ascent();
    }
    ADD_FAILURE() << "no block " << start.toStdString();
    return 0.0;
  };
  EXPECT_NEAR(baseline("yo"), baseline("tengo"), 1.5);
  EXPECT_NEAR(baseline(QString::fromUtf8("tú")), baseline("tienes"), 1.5);
  const QString css = ReadAll(state_.folders.html + "style.css");
  EXPECT_TRUE(css.contains("font-size: 18pt;")) << "applied without a restart";
  const QByteArray shot = qgetenv("TAMLOR_SCREENSHOT_FONTS");
  if (!shot.isEmpty()) {
    EXPECT_TRUE(form.grab().save(QString::fromLocal8Bit(shot), "PNG"));
  }
}

TEST_F(MainWindowOnSelvan8, ConjugateTenerInSpanish) {
  {
    TTamlor8MainForm form(state_);
    form.resize(900, 640);
    form.show();
    for (const Prompt& p : prompts_) ADD_FAILURE() << "start-up: " << p.text.toStdString();
    EXPECT_TRUE(QFile::exists(state_.folders.data + "tamlorlanguages.xml"));
    ASSERT_TRUE(form.languagesFrame->ItemCount() > 0);
    ASSERT_TRUE(form.languagesFrame->SelectLanguageBySil("spa"));
    const int row = form.languagesFrame->cmbLanguages->currentIndex();
    emit form.languagesFrame->cmbLanguages->activated(row);
    TWordFrame* w = form.wordFrame;
    ASSERT_EQ(w->Sil(), "spa");
    EXPECT_GT(w->WordListModel()->EntryCount(), 4000);
    EXPECT_LT(w->WordListModel()->LoadedCount(), 500);

    TypeAndEnter(form, "tener");
    for (const Prompt& p : prompts_) ADD_FAILURE() << p.text.toStdString();
    const QString page = ReadPage();
    EXPECT_TRUE(page.contains("tengo")) << page.toStdString();
    EXPECT_TRUE(page.contains("tuve"));
    EXPECT_TRUE(w->pageBrowser->HtmlViewer()->toPlainText().contains("tengo"));
    EXPECT_EQ(form.windowTitle(),
              "Tamlor " + GetVersionKey() + " - " + state_.language.name + " - tener");
    EXPECT_TRUE(w->lblVerbType->text().startsWith("Verb type id: "));

    const QByteArray shot = qgetenv("TAMLOR_SCREENSHOT");
    if (!shot.isEmpty()) {
      QApplication::processEvents();
      EXPECT_TRUE(form.grab().save(QString::fromLocal8Bit(shot), "PNG"));
    }
  }
  QSettings saved(SettingsFile(), QSettings::IniFormat);
  EXPECT_EQ(saved.value("Software/Tamlor/Tamlor/" + GetVersionKey() + "/silcode").toString(),
            "spa");
  state_.language = TTamlorLanguage();
  TTamlor8MainForm again(state_);
  EXPECT_EQ(again.wordFrame->Sil(), "spa");
  EXPECT_FALSE(again.pgcMediaTabs->isHidden());
}

// A language file that stopped the last start (its note is still in the
// settings) is not opened again, and one that does not open is not kept for
// the next start; the user is told either way.
TEST_F(MainWindowOnSelvan8, ALanguageFileThatFailedAtStartIsNotReopened) {
  const QString group = "Software/Tamlor/Tamlor/" + GetVersionKey() + "/";
  const QString good = dir_.filePath("good.xml");
  ASSERT_TRUE(QFile::copy(TAMLOR_LANGUAGES_DIR "/../data/xml/esperanto.xml", good));
  {
    QSettings reg(SettingsFile(), QSettings::IniFormat);
    reg.setValue(group + "comstring", good);
    reg.setValue(group + "comobject", "selvan8xml.languages");
    reg.setValue(group + "openingfile", good);
  }
  {
    TTamlor8MainForm form(state_);
    ASSERT_EQ(prompts_.size(), 1u);
    EXPECT_TRUE(prompts_[0].text.contains("did not finish opening"))
        << prompts_[0].text.toStdString();
    EXPECT_TRUE(prompts_[0].text.contains(good));
    EXPECT_EQ(OpeningExtensionFile(), "");
    EXPECT_TRUE(state_.language.comstring.isEmpty());
  }
  prompts_.clear();
  const QString broken = dir_.filePath("broken.xml");
  {
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<languages><language>");
  }
  QSettings(SettingsFile(), QSettings::IniFormat).setValue(group + "comstring", broken);
  {
    TTamlor8MainForm form(state_);
    bool told = false;
    QString texts;
    for (const Prompt& p : prompts_) {
      told = told || p.text.contains("could not be opened");
      texts += p.text + "\n";
    }
    EXPECT_TRUE(told) << texts.toStdString();
    EXPECT_EQ(OpeningExtensionFile(), "");
  }
  QSettings saved(SettingsFile(), QSettings::IniFormat);
  EXPECT_NE(saved.value(group + "comstring").toString(), broken);
}

// Saves a grab of the widget into $TAMLOR_SCREENSHOT_DIR when that is set.
void SaveScreenshot(QWidget* w, const QString& name) {
  const QString dir = qEnvironmentVariable("TAMLOR_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  QApplication::processEvents();
  EXPECT_TRUE(w->grab().save(dir + "/" + name + ".png", "PNG"));
}

// Portuguese: a reflexive verb typed, its page with the pronouns inside the
// forms, the future with the pronoun in the middle and the compound tenses.
TEST_F(MainWindowOnSelvan8, ConjugateLavarSeInPortuguese) {
  TTamlor8MainForm form(state_);
  form.resize(900, 640);
  form.show();
  ASSERT_TRUE(form.languagesFrame->SelectLanguageBySil("por"));
  emit form.languagesFrame->cmbLanguages->activated(
      form.languagesFrame->cmbLanguages->currentIndex());
  TWordFrame* w = form.wordFrame;
  ASSERT_EQ(w->Sil(), "por");
  EXPECT_GT(w->WordListModel()->EntryCount(), 4000);
  // The list holds lavar: its reflexive spelling is known, with no question.
  TypeAndEnter(form, QString::fromUtf8("lavar-se"));
  EXPECT_TRUE(prompts_.empty());
  const QString page = ReadPage();
  for (const char* text : {"lavo-me", "lavamo-nos", "lavar-me-ei", "tenho-me lavado", "lavai-vos"})
    EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text;
  EXPECT_TRUE(page.contains(QString::fromUtf8("Infinitivo pessoal")));
  SaveScreenshot(&form, "portuguese-lavar-se");
}

QString ReadAll(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

TEST_F(MainWindowOnSelvan8, SpanishVoseoSwitchedOnChangesTheNextPageWithoutARestart) {
  TTamlor8MainForm form(state_);
  form.resize(900, 640);
  form.show();
  ChooseLanguage(form, "spa");
  TypeAndEnter(form, "hablar");
  QString shown = form.wordFrame->pageBrowser->HtmlViewer()->toPlainText();
  // The present: one row per person, the pronoun beside its form.
  ASSERT_TRUE(shown.contains(QString::fromUtf8("yo\nhablo\ntú\nhablas\n"))) << shown.toStdString();

  // Tools > Language Options..., as a user: the library's tab, Voseo, OK.
  bool ran = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<TLanguageOptionsForm*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    ran = true;
    SaveScreenshot(dialog, "languageoptions-general");
    ASSERT_EQ(dialog->FrameCount(), 1);
    Toptionsframe* frame = dialog->Frames[0];
    EXPECT_EQ(frame->ProgID.toLower(), "selvan8.languages");
    dialog->libraryTabs->setCurrentIndex(1);
    TVirtualPropertyTree* grid = frame->propertyTree;
    int voseo = -1;
    for (size_t i = 0; i < grid->Fields.size(); ++i)
      if (grid->Fields[i].key == "voseo") voseo = static_cast<int>(i);
    ASSERT_GE(voseo, 0);
    EXPECT_EQ(grid->FieldValueText(voseo), "Off");
    grid->setCurrentItem(grid->ItemOfField(voseo));
    ASSERT_EQ(grid->ActiveEditor(), grid->PropertyCombo);
    grid->PropertyCombo->setCurrentIndex(1);
    emit grid->PropertyCombo->activated(1);
    SaveScreenshot(dialog, "languageoptions-selvan8");
    dialog->btnOk->click();
  });
  form.actLanguageOptions->trigger();
  ASSERT_TRUE(ran);
  for (const Prompt& p : prompts_) ADD_FAILURE() << p.text.toStdString();

  TypeAndEnter(form, "hablar");
  shown = form.wordFrame->pageBrowser->HtmlViewer()->toPlainText();
  EXPECT_TRUE(shown.contains("yo\nhablo\nvos\n")) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QString::fromUtf8("vos\nhablás\n")));
  SaveScreenshot(&form, "voseo-page");

  // The per-user configuration differs from the shipped one in that key only.
  const QString shipped = ReadAll(QStringLiteral(TAMLOR_OUT_DIR "/selvan8/configuration.ini"));
  const QString written =
      ReadAll(qEnvironmentVariable("XDG_CONFIG_HOME") + "/tamlor/selvan8/configuration.ini");
  ASSERT_FALSE(written.isEmpty());
  QString expected = shipped;
  expected.replace("voseo=0\r\n", "voseo=1\r\n");
  EXPECT_NE(expected, shipped);
  EXPECT_EQ(written.toStdString(), expected.toStdString());
}

TEST_F(MainWindowOnSelvan8, FontsFromTheOptionsDialog) {
  const QColor green(0, 160, 0);
  {
    TTamlor8MainForm form(state_);
    form.resize(900, 640);
    form.show();
    bool ran = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<TOptionsForm*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      ran = true;
      SaveScreenshot(dialog, "options");
      // "Irregular inflections": its colour.
      dialog->RunFontDialog = [&](TFontDialog& d) {
        TVirtualPropertyTree::SetColorChooser(
            [&](QWidget*, int32_t current) -> std::optional<int32_t> {
              EXPECT_EQ(current, 0x0000FF);  // red, as shipped
              return green.red() | green.green() << 8 | green.blue() << 16;
            });
        d.btnColor->click();
        TVirtualPropertyTree::SetColorChooser({});
        SaveScreenshot(&d, "fontdialog");
        return true;
      };
      dialog->FontButtons[1]->click();
      // "Font in word lists": 14 points.
      dialog->RunFontDialog = [](TFontDialog& d) {
        TFontSpec fontSpec = d.FontSpec();
        fontSpec.size = 14;
        d.SetFontSpec(fontSpec);
        return true;
      };
      dialog->FontButtons[7]->click();
      EXPECT_EQ(dialog->FontText(1), "\"Arial\", 10, [Bold], [$0000A000]");
      dialog->btnOk->click();
    });
    form.actToolsOptions->trigger();
    ASSERT_TRUE(ran);
    for (const Prompt& p : prompts_) ADD_FAILURE() << p.text.toStdString();
    EXPECT_EQ(form.wordFrame->WordEdit->font().pointSize(), 14);  // at once
    // The tables at once: the style sheet is written again.
    EXPECT_TRUE(ReadAll(state_.folders.html + "style.css").contains("color:#00a000;"));
  }
  state_.language = TTamlorLanguage();
  TTamlor8MainForm again(state_);
  again.resize(900, 640);
  again.show();
  EXPECT_TRUE(ReadAll(state_.folders.html + "style.css").contains("color:#00a000;"));
  ChooseLanguage(again, "spa");
  TypeAndEnter(again, "tener");
  QApplication::processEvents();
  SaveScreenshot(&again, "irregular-green");
  // The irregular forms ("tengo") are painted in the new colour.
  const QImage page = again.wordFrame->pageBrowser->HtmlViewer()->viewport()->grab().toImage();
  int greenPixels = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (page.pixelColor(x, y) == green) ++greenPixels;
  EXPECT_GT(greenPixels, 20);
}

}  // namespace
}  // namespace tamlor
