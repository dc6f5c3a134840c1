// The translations combo: filling it from "gettranslations" messages, and in
// the program on the build's core library with the translations tab loaded,
// choosing a translation switches the language and the verb.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>

#include "app/tabhost.h"
#include "app/translationscombo.h"
#include "platform/automation/registry.h"
#include "tests/app/mainwindow_fixture.h"

namespace tamlor {
namespace {

struct ComboCase {
  const char* what;
  std::string message;
  QStringList items;  // "sil|ansi|language|text"
};

// One combo goes through the whole table, so each case also checks that the rows of the one before
// are gone.
TEST(TranslationsCombo, FillsKnownLanguagesInMessageOrder) {
  EnsureApplication();
  QTemporaryDir dir;
  const QString languages = dir.filePath("languages.xml");
  {
    // The file object is confined to this block; leaving it closes the file and writes the text
    // out before the combo reads it.
    QFile f(languages);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Only these two codes are known, so "xyz" in the first case has no name to show and its item
    // is left out.
    f.write(
        "<?xml version=\"1.0\"?><languages><language sil=\"eng\">English</language>"
        "<language sil=\"frn\">French</language></languages>");
  }
  // The root element is called "message" in one case and "m" in others, since filling does not
  // depend on its name. Languages and items keep the order of the message, and repeated codes are
  // not merged.
  const std::vector<ComboCase> cases = {
      {"unknown language left out",
       "<message type=\"gettranslations\"><language sil=\"xyz\"><item "
       "ansi=\"a\">a</item></language>"
       "<language sil=\"eng\"><item ansi=\"have\">have</item></language></message>",
       {"eng|have|English|have"}},
      {"same code twice: both elements",
       "<m><language sil=\"eng\"><item ansi=\"have\">have</item></language>"
       "<language sil=\"eng\"><item ansi=\"hold\">hold</item></language></m>",
       {"eng|have|English|have", "eng|hold|English|hold"}},
      {"same translation for two languages",
       "<m><language sil=\"eng\"><item ansi=\"radio\">radio</item></language>"
       "<language sil=\"frn\"><item ansi=\"radio\">radio</item></language></m>",
       {"eng|radio|English|radio", "frn|radio|French|radio"}},
      {"no translations", "<m><language sil=\"eng\"/></m>", {}},
      {"empty message", "", {}},
  };
  QComboBox combo;
  combo.addItem("old");
  for (const ComboCase& c : cases) {
    FillTranslationsCombo(&combo, c.message, languages);
    QStringList got;
    for (int i = 0; i < combo.count(); ++i)
      got << QStringList{combo.itemData(i, kTranslationSilRole).toString(),
                         combo.itemData(i, kTranslationAnsiRole).toString(),
                         combo.itemData(i, kTranslationLanguageRole).toString(), combo.itemText(i)}
                 .join('|');
    EXPECT_EQ(got, c.items) << c.what;
    EXPECT_EQ(combo.isEnabled(), !c.items.isEmpty()) << c.what;
  }
  // An empty message counts as having no translations, while unfinished markup throws. In both
  // cases the combo ends up empty and disabled.
  EXPECT_THROW(FillTranslationsCombo(&combo, "<m", languages), std::runtime_error);
  EXPECT_EQ(combo.count(), 0);
  EXPECT_FALSE(combo.isEnabled());
}

class TranslationsOnSelvan8 : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    // A skip in SetUp also keeps the test body from running, so a build without these two
    // libraries does not count as a failure.
    if (!LibraryBuilt("selvan8.so") || !LibraryBuilt("plugins/TamlorExtraInfo.so"))
      GTEST_SKIP() << "the core library or the translations tab is not built";
    env_.Set("TAMLOR_CLASS_REGISTRY", TAMLOR_OUT_DIR "/class-registry");
    const ClassRegistry registry = ClassRegistry::Load();
    // Once both files exist, a missing registration is an error and no reason to skip.
    ASSERT_TRUE(registry.FindProgId("Selvan8.Languages") &&
                registry.FindProgId("TamlorExtraInfo.MediaForm"))
        << "the core library and the translations tab are built but not both in " TAMLOR_OUT_DIR
           "/class-registry";
  }
};

TEST_F(TranslationsOnSelvan8, TenerOffersItsTranslationsAndOneSwitchesLanguageAndVerb) {
  TTamlor8MainForm form(state_);
  form.resize(900, 640);
  form.show();
  // The folder has to be set before the list is loaded, because the list holds bare file names.
  form.TabHost->Folders = {QStringLiteral(TAMLOR_OUT_DIR "/plugins/")};
  form.TabHost->LoadPluginList("TamlorExtraInfo.so\r\n");
  ASSERT_EQ(form.pgcMediaTabs->count(), 2);
  ChooseLanguage(form, "spa");
  TWordFrame* w = form.wordFrame;
  TypeAndEnter(form, "tener");
  // No prompt is expected while conjugating, so each one is reported as a failure with its text.
  for (const Prompt& p : prompts_) ADD_FAILURE() << p.text.toStdString();

  // The host handles the tab's message once it has finished sending its own.
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  QComboBox* combo = w->cmbTranslations;
  ASSERT_TRUE(combo->isEnabled());
  EXPECT_FALSE(w->partOfSpeechBar->isHidden());
  // The row is looked up by language and text because its place depends on the translation data.
  // It stays -1 when nothing matches.
  int have = -1;
  for (int i = 0; i < combo->count(); ++i)
    if (combo->itemData(i, kTranslationSilRole) == "eng" && combo->itemText(i) == "have") have = i;
  ASSERT_GE(have, 0);
  EXPECT_EQ(combo->currentIndex(), 0);
  EXPECT_EQ(combo->itemData(have, kTranslationLanguageRole).toString(), "English");
  // The picture is optional. The test goes to the plug-in's tab for it and back again, so the
  // steps below start from the same page either way.
  if (const char* shot = std::getenv("TAMLOR_SCREENSHOT_TRANSLATIONS")) {
    form.pgcMediaTabs->setCurrentIndex(1);
    QApplication::processEvents();
    form.grab().save(shot);
    form.pgcMediaTabs->setCurrentIndex(0);
  }

  // English is listed but not conjugated yet: the switch goes to it with the verb.
  combo->setCurrentIndex(have);
  // Qt emits activated for a choice made by the user and not for setCurrentIndex, so the test has
  // to emit it to set off the switch.
  emit combo->activated(have);
  EXPECT_EQ(w->Sil(), "eng");
  EXPECT_EQ(w->WordEdit->text(), "have");
}

}  // namespace
}  // namespace tamlor
