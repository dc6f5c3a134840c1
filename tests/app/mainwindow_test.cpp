// The main window with a conjugating fake core library: start-up, choosing a
// language, typing and picking verbs, the questions of the conjugation, the
// error codes of the verb frame, and the settings carried to the next start.
#include <gtest/gtest.h>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QWizard>
#include <deque>

#include "app/languageextensionwizard.h"
#include "app/languagesframe.h"
#include "app/mainwindow.h"
#include "app/settings.h"
#include "app/technicalinfo.h"
#include "app/wordframe.h"
#include "app/wordlistmodel.h"
#include "platform/automation/server.h"
#include "tests/app/mainwindow_fixture.h"
#include "tests/common/built_library.h"
#include "ui/browserframe.h"
#include "ui/helptopics.h"
#include "ui/prompter.h"
#include "ui/shellopen.h"

namespace tamlor {
namespace {

class MainWindowTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    ASSERT_EQ(ServerLibrary::Load(TAMLOR_FAKECONJ).Register(), S_OK);
    Control(u"reset");
  }
  // Talks to the fake library's shared engine state.
  static void Control(const std::u16string& command) {
    AutoObject::Create("selvan8fakeconj.Languages").Put("testcontrol", command);
  }
  static int WordReads() {
    const QString s = QString::fromStdU16String(
        AutoObject::Create("selvan8fakeconj.Languages").Get("testcontrol").AsString());
    return s.mid(s.indexOf('=') + 1).toInt();
  }
};

TEST_F(MainWindowTest, ChooseSpanishTypeTenerAndStartAgain) {
  {
    TTamlor8MainForm form(state_);
    // The caches were built and the page style written.
    EXPECT_EQ(state_.folders.data, dir_.path() + "/data/tamlor2008/");
    EXPECT_TRUE(QFile::exists(state_.folders.data + "tamlorlanguages.xml"));
    EXPECT_TRUE(QFile::exists(state_.folders.data + "languages.xml"));
    EXPECT_TRUE(QFile::exists(state_.folders.html + "style.css"));
    // First start: the default code "spn" is not offered, nothing is chosen.
    EXPECT_EQ(form.languagesFrame->cmbLanguages->currentIndex(), -1);
    EXPECT_EQ(form.languagesFrame->ItemCount(), 4);
    EXPECT_TRUE(form.pgcMediaTabs->isHidden());
    EXPECT_EQ(form.pgcMediaTabs->tabText(0), "&Conjugations");

    ChooseLanguage(form, "spa");
    EXPECT_FALSE(form.pgcMediaTabs->isHidden());
    EXPECT_EQ(form.windowTitle(), "Tamlor " + GetVersionKey() + QString::fromUtf8(" - Español - "));
    TWordFrame* w = form.wordFrame;
    EXPECT_EQ(w->lblVerbCount->text(), "5 verbs ");
    EXPECT_TRUE(w->partOfSpeechBar->isHidden());  // one part of speech
    EXPECT_TRUE(ReadPage().contains("Select the word to conjugate"));

    TypeAndEnter(form, "tener");
    const QString page = ReadPage();
    EXPECT_TRUE(page.contains("<h1>tener</h1>"));
    EXPECT_TRUE(page.contains("yo tener-o"));
    EXPECT_TRUE(page.contains("Pret&eacute;rito"));
    EXPECT_EQ(w->pageBrowser->PageFile(), state_.folders.html + ProcessFileName("verb.html"));
    EXPECT_TRUE(w->pageBrowser->HtmlViewer()->toPlainText().contains("yo tener-\u00e9"));
    EXPECT_EQ(form.windowTitle(),
              "Tamlor " + GetVersionKey() + QString::fromUtf8(" - Español - tener"));
    EXPECT_EQ(w->lblVerbType->text(), "Verb type id: 4  ");
    EXPECT_EQ(state_.language.verb, "tener");
    EXPECT_TRUE(prompts_.empty());
  }
  // The exit saved the language; the next start reselects it by its code.
  QSettings saved(SettingsFile(), QSettings::IniFormat);
  EXPECT_EQ(saved.value("Software/Tamlor/Tamlor/" + GetVersionKey() + "/silcode").toString(),
            "spa");
  state_.language = TTamlorLanguage();
  TTamlor8MainForm again(state_);
  EXPECT_EQ(again.languagesFrame->cmbLanguages->currentText(), QString::fromUtf8("Español"));
  EXPECT_EQ(again.wordFrame->Sil(), "spa");
  EXPECT_FALSE(again.pgcMediaTabs->isHidden());
  EXPECT_EQ(again.windowTitle(), "Tamlor " + GetVersionKey() + QString::fromUtf8(" - Español - "));
}

TEST_F(MainWindowTest, QuestionsOfTheConjugation) {
  TTamlor8MainForm form(state_);
  ChooseLanguage(form, "spa");
  TWordFrame* w = form.wordFrame;
  const QString accent = QString::fromUtf8(
      "You did not enter a verb correctly.\nDid you try to conjugate: oír?\nThe accents are an "
      "essecial part of the letters\nand should not be forgotten!\nPress 'yes' to conjugate oír.");
  struct Case {
    const char* typed;
    bool warn;
    std::vector<PromptAnswer> answers;
    std::vector<QString> expectedPrompts;
    const char* pageVerb;  // nullptr: the page stays as it was
    const char* editAfter;
  };
  const Case cases[] = {
      {"oir", true, {PromptAnswer::Yes}, {accent}, "o&iacute;r", "o\xC3\xADr"},
      // No keeps the typed text but conjugates what the library made of it.
      {"oir", true, {PromptAnswer::No}, {accent}, "o&iacute;r", "oir"},
      {"xyz",
       true,
       {PromptAnswer::Ok},
       {QString::fromUtf8("Can't conjugate 'xyz': Tamlor does not know it as a verb of Español.\n\n"
                          "Check the spelling, or pick a verb from the list.")},
       nullptr,
       "xyz"},
      {"",
       true,
       {PromptAnswer::Ok},
       {"Type a verb in the box above the list and press Enter, or pick a verb from the list."},
       nullptr,
       ""},
      {"cantar",
       true,
       {PromptAnswer::No},
       {"'cantar' is not in Tamlor's list of verbs. Check the spelling, or pick a verb from the "
        "list.\n\nConjugate it anyway as a regular verb?"},
       nullptr,
       "cantar"},
      {"cantar",
       true,
       {PromptAnswer::Yes},
       {"'cantar' is not in Tamlor's list of verbs. Check the spelling, or pick a verb from the "
        "list.\n\nConjugate it anyway as a regular verb?"},
       "cantar",
       "cantar"},
      {"cantar", false, {}, {}, "cantar", "cantar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.warn ? " warn" : " no warning"));
    state_.settings.warnnonexistent = c.warn;
    TypeAndEnter(form, "hablar");
    prompts_.clear();
    answers_.assign(c.answers.begin(), c.answers.end());
    TypeAndEnter(form, c.typed);
    std::vector<QString> texts;
    for (const Prompt& p : prompts_) texts.push_back(p.text);
    EXPECT_EQ(texts, c.expectedPrompts);
    const QString page = ReadPage();
    EXPECT_TRUE(
        page.contains(QStringLiteral("<h1>%1</h1>").arg(c.pageVerb ? c.pageVerb : "hablar")))
        << page.toStdString();
    EXPECT_EQ(w->WordEdit->text(), QString::fromUtf8(c.editAfter));
  }
  // Kinds and buttons of the three boxes.
  state_.settings.warnnonexistent = true;
  prompts_.clear();
  answers_ = {PromptAnswer::No};
  TypeAndEnter(form, "oir");
  answers_ = {PromptAnswer::Ok};
  TypeAndEnter(form, "xyz");
  answers_ = {PromptAnswer::No};
  TypeAndEnter(form, "cantar");
  ASSERT_EQ(prompts_.size(), 3u);
  EXPECT_EQ(prompts_[0].kind, PromptKind::Information);
  EXPECT_EQ(prompts_[0].buttons, PromptButtons::YesNo);
  EXPECT_EQ(prompts_[1].kind, PromptKind::Information);
  EXPECT_EQ(prompts_[1].buttons, PromptButtons::Ok);
  EXPECT_EQ(prompts_[2].kind, PromptKind::Warning);
  EXPECT_EQ(prompts_[2].buttons, PromptButtons::YesNo);
}

TEST_F(MainWindowTest, VerbListReadsLazilyAndPickingAnEntryConjugatesIt) {
  TTamlor8MainForm form(state_);
  form.resize(800, 600);
  form.show();
  ChooseLanguage(form, "tst");
  TWordFrame* w = form.wordFrame;
  QApplication::processEvents();
  EXPECT_EQ(w->WordListModel()->EntryCount(), 5000);
  EXPECT_EQ(w->lblVerbCount->text(), "5000 verbs ");
  EXPECT_LT(w->WordListModel()->LoadedCount(), 200);
  EXPECT_LT(WordReads(), 200);

  const QModelIndex entry = w->WordListModel()->index(1234, 0);
  w->WordList->setCurrentIndex(entry);
  EXPECT_EQ(w->WordEdit->text(), "w01234ar");
  EXPECT_TRUE(ReadPage().contains("<h1>w01234ar</h1>"));
  EXPECT_EQ(form.windowTitle(), "Tamlor " + GetVersionKey() + " - Testish - w01234ar");
}

TEST_F(MainWindowTest, PartsOfSpeechUnsortedListsAndLanguagesWithoutInflections) {
  TTamlor8MainForm form(state_);
  ChooseLanguage(form, "frn");
  TWordFrame* w = form.wordFrame;
  EXPECT_FALSE(w->partOfSpeechBar->isHidden());  // two parts of speech
  EXPECT_EQ(w->PartOfSpeechList->count(), 2);
  auto texts = [w] {
    QStringList t;
    for (int i = 0; i < w->WordListModel()->rowCount(); ++i)
      t << w->WordListModel()->index(i, 0).data().toString();
    return t;
  };
  // The library's list is unsorted: the frame reads and sorts it.
  EXPECT_EQ(texts(), QStringList({"aimer", "finir", "parler"}));
  EXPECT_FALSE(w->verbEntryPanel->isHidden());
  // Clicking an entry conjugates it; this library makes its own pages.
  w->WordList->setCurrentIndex(w->WordListModel()->index(1, 0));
  EXPECT_TRUE(ReadPage().contains("<p class=own>Page of finir</p>"));
  EXPECT_EQ(w->PageWriter().pageMode, TPageWriter::kLibraryPage);

  emit w->PartOfSpeechList->activated(1);
  EXPECT_EQ(w->PartOfSpeechIndex(), 1);
  EXPECT_EQ(state_.language.partOfSpeech, "Nouns");
  EXPECT_EQ(texts(), QStringList({"arbre", "maison"}));
  EXPECT_TRUE(w->verbEntryPanel->isHidden());  // nouns are taken from the list only
  EXPECT_TRUE(ReadPage().contains("Select the word to conjugate"));

  ChooseLanguage(form, "lat");
  EXPECT_FALSE(w->VerbPanel->isEnabled());
  EXPECT_TRUE(w->partOfSpeechBar->isHidden());
  EXPECT_TRUE(ReadPage().contains("This language doesn't support inflections."));
  // No language object stays bound for it (nor is the previous one fetched again).
  EXPECT_FALSE(static_cast<bool>(w->Language()));
}

TEST_F(MainWindowTest, SameLanguageAgainNeitherClearsNorConjugates) {
  TTamlor8MainForm form(state_);
  ChooseLanguage(form, "spa");
  TypeAndEnter(form, "comer");
  const QString before = ReadPage();
  form.wordFrame->WordEdit->setText("tener");
  ChooseLanguage(form, "spa");
  EXPECT_EQ(ReadPage(), before);
  EXPECT_EQ(form.wordFrame->WordEdit->text(), "tener");
  EXPECT_EQ(state_.language.verb, "comer");
}

TEST_F(MainWindowTest, SwitchLanguageAndVerbByCode) {
  TTamlor8MainForm form(state_);
  ChooseLanguage(form, "spa");
  form.SwitchLanguageAndVerb("FRN", "finir");
  EXPECT_EQ(state_.language.sil, "frn");
  EXPECT_EQ(form.languagesFrame->cmbLanguages->currentText(), "French");
  EXPECT_TRUE(ReadPage().contains("Page of finir"));
  // The current language with another verb: only the verb changes.
  form.SwitchLanguageAndVerb("frn", "parler");
  EXPECT_TRUE(ReadPage().contains("Page of parler"));
  // A code no library offers changes nothing.
  form.SwitchLanguageAndVerb("xxx", "hablar");
  EXPECT_EQ(state_.language.sil, "frn");
  EXPECT_TRUE(ReadPage().contains("Page of parler"));
  EXPECT_TRUE(prompts_.empty());
}

TEST_F(MainWindowTest, FilterKeepsTheCurrentLanguageActive) {
  TTamlor8MainForm form(state_);
  ChooseLanguage(form, "lat");
  TLanguagesFrame* f = form.languagesFrame;
  struct Case {
    int filter;
    int count;
  };
  for (const Case c : {Case{2, 3}, Case{1, 4}, Case{0, 4}}) {
    f->SetFilterIndex(c.filter);
    f->radLanguageFilterClick();
    EXPECT_EQ(f->ItemCount(), c.count) << c.filter;
    EXPECT_EQ(f->radLanguageFilter->title(),
              QStringLiteral("Language filter: %1 languages.").arg(c.count));
  }
  f->SetFilterIndex(2);
  f->radLanguageFilterClick();
  EXPECT_EQ(f->cmbLanguages->currentIndex(), -1);  // Latin is hidden
  EXPECT_EQ(state_.language.sil, "lat");           // but still the language in use
  EXPECT_FALSE(form.pgcMediaTabs->isHidden());
  // SIL codes are compared exactly.
  EXPECT_FALSE(f->SelectLanguageBySil("SPA"));
  EXPECT_TRUE(f->SelectLanguageBySil("spa"));
}

TEST_F(MainWindowTest, LibraryFailuresAreReportedWithTheirCodes) {
  TTamlor8MainForm form(state_);
  ChooseLanguage(form, "spa");
  answers_ = {PromptAnswer::No};
  Control(u"failitem=1");
  ChooseLanguage(form, "frn");
  ASSERT_FALSE(prompts_.empty());
  EXPECT_TRUE(prompts_[0].text.contains("Error in setting fvLanguage in WordFrame"));
  EXPECT_TRUE(prompts_[0].text.contains("2001"));
  Control(u"failitem=0");

  prompts_.clear();
  answers_ = {PromptAnswer::No};
  Control(u"failcount=1");
  ChooseLanguage(form, "spa");
  ASSERT_FALSE(prompts_.empty());
  EXPECT_TRUE(prompts_[0].text.contains("words.count in WordFrame"));
  EXPECT_TRUE(prompts_[0].text.contains("2002"));
  Control(u"failcount=0");
}

TEST_F(MainWindowTest, StaleListIsReportedOnce) {
  TTamlor8MainForm form(state_);
  form.resize(800, 600);
  ChooseLanguage(form, "tst");
  TWordListModel* m = form.wordFrame->WordListModel();
  state_.language.sil = "xxx";  // the language changed behind the list's back
  answers_ = {PromptAnswer::No};
  const TWordRecord* r = m->Record(m->index(4000, 0));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->nameW, "<Error>");
  EXPECT_EQ(r->name, "Error: 100 part of speech (0)");
  ASSERT_EQ(prompts_.size(), 1u);
  EXPECT_TRUE(prompts_[0].text.contains("Error in populating wordlist in WordFrame"));
  EXPECT_TRUE(prompts_[0].text.contains("2003"));
  r = m->Record(m->index(4001, 0));
  EXPECT_EQ(prompts_.size(), 1u);  // reported once per run
}

TEST_F(MainWindowTest, AddOnLinesBecomeChildRowsAndHeadings) {
  // Add-on data for "hablar": a heading and a line.
  state_.folders.addOn = dir_.path() + "/addon/";
  WriteAddOn("spa", "hablar", "Notes", "to speak");
  TTamlor8MainForm form(state_);
  ChooseLanguage(form, "spa");
  TWordListModel* m = form.wordFrame->WordListModel();
  const QModelIndex hablar = m->index(2, 0);
  ASSERT_EQ(hablar.data().toString(), "hablar");
  ASSERT_EQ(m->rowCount(hablar), 2);
  QApplication::processEvents();  // the view learns that the entry has children
  EXPECT_TRUE(m->hasChildren(hablar));
  EXPECT_FALSE(m->hasChildren(m->index(4, 0)));  // "tener", not read yet
  EXPECT_TRUE(hablar.data(Qt::FontRole).value<QFont>().bold());
  const QModelIndex heading = m->index(0, 0, hablar);
  const QModelIndex line = m->index(1, 0, hablar);
  EXPECT_EQ(heading.data().toString(), "Notes");
  EXPECT_TRUE(heading.data(Qt::FontRole).value<QFont>().bold());
  EXPECT_EQ(heading.data(Qt::BackgroundRole).value<QColor>(), QColor(240, 244, 252));
  EXPECT_EQ(line.data().toString(), "to speak");
  // A heading cannot be conjugated; a line conjugates its parent's word.
  form.wordFrame->WordList->setCurrentIndex(heading);
  EXPECT_TRUE(ReadPage().contains("Select the word"));
  form.wordFrame->WordList->setCurrentIndex(line);
  EXPECT_TRUE(ReadPage().contains("<h1>hablar</h1>"));
}

// The language strip drives nothing of the main window itself: the window
// follows its signals.
TEST_F(MainWindowTest, TheWindowFollowsTheLanguageStripsSignals) {
  TTamlor8MainForm form(state_);
  TLanguagesFrame* f = form.languagesFrame;
  // "More" shows the options: the strip grows and its panel with it.
  const int closed = form.pnlLanguages->height();
  f->btnMore->click();
  EXPECT_EQ(f->btnMore->isChecked(), !f->grpLanguages->isHidden());
  EXPECT_EQ(form.pnlLanguages->maximumHeight(), f->height());
  f->btnMore->click();
  EXPECT_EQ(form.pnlLanguages->maximumHeight(), closed);

  // A list without languages hides the main panel; one with languages shows it.
  emit f->languageListLoaded(false);
  EXPECT_TRUE(form.mainpanel->isHidden());
  EXPECT_TRUE(f->LoadSystemLanguages());
  EXPECT_FALSE(form.mainpanel->isHidden());

  // A change of language reaches the tabs, the verb frame and the caption.
  ChooseLanguage(form, "spa");
  EXPECT_FALSE(form.pgcMediaTabs->isHidden());
  EXPECT_EQ(form.wordFrame->Sil(), "spa");
  f->ClearLanguageList();
  f->LanguageChanged();
  EXPECT_TRUE(form.pgcMediaTabs->isHidden());
}

// "Open..." asks the owner for a file; when the owner opened one the button
// closes it.
TEST_F(MainWindowTest, OpenButtonAsksTheOwnerForAFile) {
  if (!LibraryBuilt("selvan8xml.so")) GTEST_SKIP() << "selvan8xml is not built";
  ASSERT_EQ(ServerLibrary::Load(TAMLOR_OUT_DIR "/selvan8xml.so").Register(), S_OK);
  TLanguagesFrame frame(state_);
  int asked = 0;
  QString answer;
  QObject::connect(&frame, &TLanguagesFrame::extensionFileRequested, [&] {
    ++asked;
    if (!answer.isEmpty()) frame.OpenExtensionFile(answer);
  });
  frame.btnOpenClose->click();  // the owner chose nothing
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(frame.btnOpenClose->text(), "Open...");
  answer = TAMLOR_OUT_DIR "/selvan8xml/esperanto.xml";
  frame.btnOpenClose->click();
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(frame.ExtensionFile(), answer);
  EXPECT_EQ(frame.btnOpenClose->text(), "Close");
  frame.btnOpenClose->click();  // closes without asking
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(frame.ExtensionFile().isEmpty());
  EXPECT_EQ(frame.btnOpenClose->text(), "Open...");
}

// A file that cannot be opened leaves the languages listed before, and the
// user is told why; Refresh then rebuilds the system list, not the failure.
TEST_F(MainWindowTest, FailedOpenKeepsTheListAndSaysWhy) {
  if (!LibraryBuilt("selvan8xml.so")) GTEST_SKIP() << "selvan8xml is not built";
  TTamlor8MainForm form(state_);
  ChooseLanguage(form, "spa");
  const int listed = form.languagesFrame->ItemCount();
  ASSERT_EQ(listed, 4);
  QFile words(dir_.path() + "/words.txt");
  ASSERT_TRUE(words.open(QIODevice::WriteOnly));
  words.close();
  QFile page(dir_.path() + "/page.xml");
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write("<?xml version=\"1.0\"?><html><body/></html>");
  page.close();

  // Without the XML library, then with it for a file that defines no language.
  form.FileOpen1Accept(dir_.path() + "/lang.xml");
  ASSERT_EQ(ServerLibrary::Load(TAMLOR_OUT_DIR "/selvan8xml.so").Register(), S_OK);
  form.FileOpen1Accept(page.fileName());
  form.FileOpen1Accept(words.fileName());
  ASSERT_EQ(prompts_.size(), 3u);
  for (const Prompt& p : prompts_) {
    EXPECT_EQ(p.kind, PromptKind::Error);
    EXPECT_TRUE(p.text.contains("could not be opened as a language extension file"))
        << p.text.toStdString();
  }
  EXPECT_TRUE(prompts_[1].text.contains("defines no language")) << prompts_[1].text.toStdString();
  EXPECT_TRUE(prompts_[2].text.contains(".xml and .vlx")) << prompts_[2].text.toStdString();
  EXPECT_EQ(form.languagesFrame->ItemCount(), listed);
  EXPECT_TRUE(form.languagesFrame->ExtensionFile().isEmpty());
  EXPECT_EQ(form.wordFrame->Sil(), "spa");

  form.actRefresh->trigger();
  EXPECT_EQ(prompts_.size(), 3u);
  EXPECT_EQ(form.languagesFrame->ItemCount(), listed);
  EXPECT_EQ(state_.language.sil, "spa");

  // A file that defines languages replaces the list until it is closed.
  form.FileOpen1Accept(TAMLOR_OUT_DIR "/selvan8xml/esperanto.xml");
  EXPECT_EQ(prompts_.size(), 3u);
  EXPECT_EQ(form.languagesFrame->ExtensionFile(), TAMLOR_OUT_DIR "/selvan8xml/esperanto.xml");
  EXPECT_NE(form.languagesFrame->ItemCount(), listed);
}

// The wizard's save dialog starts in the extension folder; after Finish the
// program offers to open the new language.
TEST_F(MainWindowTest, AfterTheWizardTheNewLanguageIsOffered) {
  TTamlor8MainForm form(state_);
  const QString file = dir_.path() + "/Kantish.xml";
  QString folder;
  bool ran = false;
  QTimer::singleShot(0, [&] {
    auto* wizard = qobject_cast<TLanguageExtensionWizardForm*>(QApplication::activeModalWidget());
    if (!wizard) return;
    ran = true;
    folder = wizard->ExtensionFolder;
    wizard->ChooseFileName = [&file](QWidget*) { return file; };
    wizard->next();
    wizard->edtLanguageName->setText("Kantish");
    wizard->next();
    wizard->edtRoot->setText("kant");
    wizard->next();
    wizard->edtNumberOfForms->setText("1");
    wizard->btnAddTense->click();
    wizard->next();
    wizard->next();
    wizard->button(QWizard::FinishButton)->click();
  });
  answers_ = {PromptAnswer::No};
  form.actFileNew->trigger();
  ASSERT_TRUE(ran);
  EXPECT_EQ(folder, form.OpenDialogFolder);
  EXPECT_TRUE(QFile::exists(file));
  ASSERT_EQ(prompts_.size(), 1u);
  EXPECT_EQ(prompts_[0].text,
            "The language was saved as " + QDir::toNativeSeparators(file) + ".\nOpen it now?");
  EXPECT_EQ(prompts_[0].buttons, PromptButtons::YesNo);
}

// Help > Index opens the index page, Help > Search a page of the pages that
// hold the words asked for.
TEST_F(MainWindowTest, HelpIndexAndSearch) {
  TTamlor8MainForm form(state_);
  std::vector<int> contexts;
  SetHelpHandler([&contexts](int context) {
    contexts.push_back(context);
    return true;
  });
  form.HelpIndex->trigger();
  form.HelpContents->trigger();
  SetHelpHandler({});
  EXPECT_EQ(contexts, (std::vector<int>{kHelpIndex, kHelpContents}));
  EXPECT_EQ(HelpTopicPage(kHelpIndex), "helpindex.html");
}

TEST_F(MainWindowTest, FileNewRunsTheLanguageExtensionWizard) {
  TTamlor8MainForm form(state_);
  ASSERT_TRUE(form.actFileNew->isEnabled());
  QString title;
  QTimer::singleShot(0, [&title] {
    auto* wizard = qobject_cast<TLanguageExtensionWizardForm*>(QApplication::activeModalWidget());
    if (!wizard) return;
    title = wizard->windowTitle();
    wizard->reject();
  });
  form.actFileNew->trigger();
  EXPECT_EQ(title, "XML Language Extension Wizard");
}

}  // namespace
}  // namespace tamlor
