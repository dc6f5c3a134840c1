// The language options: the "[items]" section, the options file's lines, and
// the dialog on the fake core libraries (one publishes options, one none).
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include "app/languageoptionsform.h"
#include "app/propertygrid.h"
#include "app/settings.h"
#include "platform/automation/server.h"
#include "tests/app/test_application.h"
#include "tests/common/scoped_env.h"
#include "ui/prompter.h"

namespace tamlor {
namespace {

TEST(LanguageOptionsText, TheItemsSectionEndsAtAnEmptyLineOrASection) {
  // Reading starts at the first line spelled exactly "[items]" (index 3) and stops at the blank
  // line (index 6), so "d" is left out and the second "[items]" at index 8 is never reached.
  const QStringList text{"; comment", "[Items]", "x", "[items]", "a\tb",
                         "c",         "",        "d", "[items]", "e"};
  EXPECT_EQ(ReadItemsSection(text),
            (QStringList{"a\tb", "c"}));  // letter case counts, first one wins
  // A following section header ends the list even with no blank line before it.
  EXPECT_EQ(ReadItemsSection({"[items]", "a", "[spanish]"}), QStringList{"a"});
  EXPECT_EQ(ReadItemsSection({"[items]", "a", "b"}), (QStringList{"a", "b"}));
  EXPECT_TRUE(ReadItemsSection({"[spanish]", "voseo=1"}).isEmpty());
  EXPECT_TRUE(ReadItemsSection({"[items]"}).isEmpty());
}

TEST(LanguageOptionsText, ValuesAreReadAsAnIniFile) {
  // The padded header and the padded " Voseo = 1 " line have to be trimmed, and ";voseo=2" has to
  // be skipped as a comment. It stands before the real key, so a reader that ignored the semicolon
  // would return 2, not 1.
  const QStringList text{"[items]",
                         "Voseo\tSpanish\tOff/On\tspanish/voseo",
                         "",
                         " [Spanish] ",
                         ";voseo=2",
                         " Voseo = 1 ",
                         "pronoun=yes",
                         "[finnish]",
                         "voseo=3"};
  EXPECT_EQ(ReadIniInteger(text, "spanish", "voseo"), 1);
  // The same key under another header has its own value, 3 here and not the 1 of [spanish].
  // Sections and keys match in any letter case.
  EXPECT_EQ(ReadIniInteger(text, "finnish", "VOSEO"), 3);
  EXPECT_EQ(ReadIniInteger(text, "spanish", "pronoun"), std::nullopt);  // not a number
  EXPECT_EQ(ReadIniInteger(text, "spanish", "missing"), std::nullopt);
  EXPECT_EQ(ReadIniInteger(text, "latin", "voseo"), std::nullopt);
}

TEST(LanguageOptionsText, WritingAValueKeepsEveryOtherLine) {
  const QStringList text{"; comment",
                         "[items]",
                         "Voseo\tSpanish\tOff/On\tspanish/voseo",
                         "",
                         "[spanish]",
                         "voseo = 0",
                         "unknown=x",
                         "",
                         "[latin]",
                         "show_pronoun=0"};
  QStringList lines = text;
  WriteIniValue(lines, "Spanish", "voseo", "1");
  QStringList expected = text;
  // Only the text after the equals sign changes; the line keeps its own spacing.
  expected[5] = "voseo = 1";
  EXPECT_EQ(lines, expected);
  WriteIniValue(lines, "spanish", "subj.futuro", "1");  // after the section's last line
  // Index 7 is the blank line after "unknown=x", so the new key goes in front of it and the blank
  // line still separates [spanish] from [latin].
  expected.insert(7, "subj.futuro=1");
  EXPECT_EQ(lines, expected);
  WriteIniValue(lines, "jiwarli", "Suffix", "2");  // a new section at the end
  expected << ""
           << "[jiwarli]"
           << "Suffix=2";
  EXPECT_EQ(lines, expected);
}

TEST(LanguageOptionsText, TheOptionsFileNameStaysInTheDataFolder) {
  const QString data = "/tmp/data/";
  EXPECT_EQ(OptionsFileName(data, "Selvan8.Languages"), "/tmp/data/Selvan8.Languages.ini");
  // Slashes become underscores and the leading dot gets one in front, so the name cannot climb out
  // of the folder: "../../etc/x" turns into "_.._.._etc_x".
  EXPECT_EQ(OptionsFileName(data, "../../etc/x"), "/tmp/data/_.._.._etc_x.ini");
  EXPECT_EQ(OptionsFileName(data, ""), "/tmp/data/_.ini");
}

// The fake libraries registered in a registry of their own, and a data folder.
class LanguageOptionsDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    ASSERT_TRUE(dir_.isValid());
    // Set before Register(), so that both fakes are entered in the temporary registry and Create()
    // finds them there.
    env_.Set("TAMLOR_CLASS_REGISTRY", (dir_.path() + "/class-registry").toStdString());
    ASSERT_EQ(ServerLibrary::Load(TAMLOR_FAKELIB_SYSTEM).Register(), S_OK);
    ASSERT_EQ(ServerLibrary::Load(TAMLOR_FAKELIB_FILTERED).Register(), S_OK);
    state_.folders.data = dir_.path() + "/data/";
    QDir().mkpath(state_.folders.data);
    original_ = Configuration();
    // The handler captures this fixture, so TearDown has to remove it before the fixture is gone.
    SetPrompter([this](QWidget*, const Prompt& p) {
      prompts_.push_back(p);
      return PromptAnswer::Ok;
    });
  }
  void TearDown() override {
    SetPrompter({});
    // The configuration outlives the objects that read and write it, as each helper call creates a
    // new one. Without this a changed text could reach a later test.
    SetConfiguration(original_);
    state_.language = TTamlorLanguage();
  }
  static QString Configuration() {
    return QString::fromStdU16String(
        AutoObject::Create("selvan8fake.Languages").Get("GetConfiguration").AsString());
  }
  static void SetConfiguration(const QString& text) {
    AutoObject::Create("selvan8fake.Languages").Put("SetConfiguration", text.toStdU16String());
  }
  // Gives each top-level row as "name=value". Categories are top-level rows without a value, hence
  // "Sky=".
  static QStringList Rows(const TVirtualPropertyTree* grid) {
    QStringList rows;
    for (int i = 0; i < grid->topLevelItemCount(); ++i)
      rows << grid->topLevelItem(i)->text(0) + "=" + grid->topLevelItem(i)->text(1);
    return rows;
  }

  ScopedEnv env_;
  QTemporaryDir dir_;
  TProgramState state_;
  QString original_;
  std::vector<Prompt> prompts_;
};

TEST_F(LanguageOptionsDialog, ShowsTheLibrarysOptionsAndSavesOnlyTheChangedValues) {
  TLanguageOptionsForm form(state_);
  EXPECT_TRUE(prompts_.empty());
  // "General Options" and the library that publishes options.
  ASSERT_EQ(form.libraryTabs->count(), 2);
  EXPECT_EQ(form.libraryTabs->tabText(0), "General Options");
  EXPECT_EQ(form.libraryTabs->tabText(1), "selvan8fake");
  EXPECT_EQ(form.libraryTabs->tabToolTip(1), "selvan8fake.Languages");
  ASSERT_EQ(form.FrameCount(), 1);
  Toptionsframe* frame = form.Frames[0];
  EXPECT_EQ(frame->OptionsFile, state_.folders.data + "selvan8fake.Languages.ini");
  EXPECT_TRUE(QFile::exists(frame->OptionsFile));
  TVirtualPropertyTree* grid = frame->propertyTree;
  // Categories in order of first appearance; a missing key shows the first choice.
  EXPECT_EQ(Rows(grid), (QStringList{"Sky=", "Colour of the sky=Grey", "Clouds=None", "Stars=Off",
                                     "Sea=", "Tides=High", "Library=", "Refuse the next text=No"}));
  EXPECT_EQ(grid->Fields[0].section, "sky");
  EXPECT_EQ(grid->Fields[0].key, "colour");

  ASSERT_TRUE(grid->ApplyValue(1, "Many"));
  // Field numbers do not follow the grid, which groups its rows by category. Counting the options
  // from 0, the grid has Stars at 2 and Tides at 3, yet field 3 is Stars, as "stars=1" below
  // shows.
  ASSERT_TRUE(grid->ApplyValue(3, "On"));
  form.chkWarnNonexistent->setChecked(false);
  form.edtSameCount->setText("12");
  form.ToolButton1Click();
  EXPECT_TRUE(prompts_.empty());
  EXPECT_FALSE(state_.settings.warnnonexistent);
  EXPECT_EQ(state_.settings.samecount, 12);

  // Every line as it was, the changed keys added where they belong.
  QString expected = original_;
  // A choice is stored as its position counted from 0: "Many" becomes 2 and "On" becomes 1. Clouds
  // joins an existing section; Stars needs a new [night] at the end.
  expected.replace("unknown.key=keep me\r\n", "unknown.key=keep me\r\nclouds=2\r\n");
  expected += "\r\n[night]\r\nstars=1\r\n";
  EXPECT_EQ(Configuration().toStdString(), expected.toStdString());

  // The next opening shows the saved values; a non-number keeps samecount.
  TLanguageOptionsForm again(state_);
  ASSERT_EQ(again.FrameCount(), 1);
  EXPECT_EQ(again.Frames[0]->propertyTree->FieldValueText(1), "Many");
  EXPECT_EQ(again.Frames[0]->propertyTree->FieldValueText(3), "On");
  EXPECT_FALSE(again.chkWarnNonexistent->isChecked());
  again.edtSameCount->setText("many");
  again.ToolButton1Click();
  EXPECT_EQ(state_.settings.samecount, 12);
}

TEST_F(LanguageOptionsDialog, ALibraryThatRefusesTheTextKeepsItsOptionsAndTheUserIsTold) {
  TLanguageOptionsForm form(state_);
  ASSERT_EQ(form.FrameCount(), 1);
  // Field 4 is "Refuse the next text": saving it makes the fake turn down the very text that
  // carries the change.
  ASSERT_TRUE(form.Frames[0]->propertyTree->ApplyValue(4, "Yes"));
  form.ToolButton1Click();
  ASSERT_EQ(prompts_.size(), 1u);
  EXPECT_EQ(prompts_[0].kind, PromptKind::Warning);
  EXPECT_TRUE(
      prompts_[0].text.startsWith("The options of selvan8fake.Languages could not be saved"))
      << prompts_[0].text.toStdString();
  EXPECT_EQ(Configuration(), original_);
}

TEST_F(LanguageOptionsDialog, AnOptionsFileThatCannotBeWrittenIsReported) {
  // A folder where the options file should be: it cannot be written.
  ASSERT_TRUE(QDir().mkpath(state_.folders.data + "selvan8fake.Languages.ini"));
  // The constructor writes the options file, so the folder has to be in place before it. On
  // failure it reports once and leaves out the library's tab instead of throwing.
  TLanguageOptionsForm form(state_);
  EXPECT_EQ(form.FrameCount(), 0);
  EXPECT_EQ(form.libraryTabs->count(), 1);
  ASSERT_EQ(prompts_.size(), 1u);
  EXPECT_TRUE(prompts_[0].text.contains("cannot write")) << prompts_[0].text.toStdString();
}

TEST_F(LanguageOptionsDialog, TheSelectedLibrarysOwnRootReceivesTheText) {
  state_.language.comobject = "selvan8fake.Languages";
  state_.language.root = AutoObject::Create("selvan8fake.Languages");
  // Compares pointers: for the selected library, matched in any letter case, the object already in
  // use comes back and not a fresh one, so a new text reaches the instance the program works with.
  EXPECT_EQ(LibraryObject(state_.language, "SELVAN8FAKE.languages").get().get(),
            state_.language.root.get().get());
  // Another registered library gets an object of its own; an unknown name gives an empty object,
  // not an exception.
  const AutoObject other = LibraryObject(state_.language, "selvan8fakext.Languages");
  ASSERT_TRUE(other);
  EXPECT_NE(other.get().get(), state_.language.root.get().get());
  EXPECT_FALSE(LibraryObject(state_.language, "nothing.Languages"));
}

TEST_F(LanguageOptionsDialog, WithoutAnyPublishedConfigurationOnlyTheGeneralTabShows) {
  // An empty text counts as publishing nothing, so the library gets no tab.
  SetConfiguration("");
  TLanguageOptionsForm form(state_);
  EXPECT_EQ(form.libraryTabs->count(), 1);
  EXPECT_TRUE(prompts_.empty());
  // A text without "[items]" gives an empty tab.
  SetConfiguration("[sky]\r\ncolour=1\r\n");
  // A form reads the configuration when it is built, so the new text needs a second form to show.
  TLanguageOptionsForm other(state_);
  ASSERT_EQ(other.FrameCount(), 1);
  EXPECT_EQ(other.Frames[0]->propertyTree->topLevelItemCount(), 0);
}

}  // namespace
}  // namespace tamlor
