/*
 * Drives the base conjugator with a verb object that records its calls and fills in fixed results.
 * A test selects a language by index and sets a word; the engine converts the word to Windows-1252
 * and passes it to the verb object together with the language id and part of speech. The results
 * are then read back through the base class getters, which shows what a language change clears and
 * what it keeps. Bad selections, folder names and missing verb objects are covered as well.
 */
#include "kernel/baseconjugator.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tamlor {
namespace {

// A verb object that records what the engine hands it.
class RecordingVerb : public TBaseverb {
 public:
  using TBaseverb::TBaseverb;
  // Each call is kept as one string, such as "3 2 word" for language id 3 and part of speech 2.
  // The fixed results give the getters something to return, so a later reset can be seen.
  void SetWord(int languageId, int partOfSpeech, const Text& word) override {
    calls.push_back(IntToStr(languageId) + " " + IntToStr(partOfSpeech) + " " + word);
    typeId_ = 5;
    known_ = true;
    tensesRaw_ = {"0\tA\t0", "1\tB\t1\t0|"};
    relatedWords_ = {u"ENG\topen\topen"};
    extraInfo_ = u"<p>x\u00E9</p>";
  }
  int TenseRowCount(int) override { return 0; }
  int TenseColumnCount(int) override { return 0; }
  WideText TenseCell(int, int, int) override { return {}; }
  WideText TenseCellHtml(int, int, int) override { return {}; }
  WideText TenseHtml(int) override { return {}; }
  bool PageExists(int) override { return false; }
  WideText GetPage() override { return {}; }

  std::vector<std::string> calls;
};

class Engine : public TBaseConjugator {
 public:
  // The language ids are texts that SelectLanguage has to parse. They are assigned after the base
  // constructor has run, so an engine starts with a list but no selection.
  explicit Engine(std::string folder, std::vector<Text> languages = {"1", "3", "9"})
      : TBaseConjugator(std::move(folder),
                        [](const std::string& f) { return std::make_unique<RecordingVerb>(f); }) {
    languages_ = std::move(languages);
  }
  // The cast holds because the factory above makes nothing but RecordingVerb objects.
  RecordingVerb& Recorder() { return static_cast<RecordingVerb&>(Verb()); }
};

TEST(BaseConjugator, StartsWithNoLanguageAndAFreshVerbObject) {
  Engine engine("/data/selvan8/");
  EXPECT_EQ(engine.GetLanguageIndex(), -1);
  EXPECT_EQ(engine.GetLanguageId(), 0);
  EXPECT_EQ(engine.GetPartOfSpeech(), 0);
  EXPECT_EQ(engine.GetDataFolder(), "/data/selvan8/");
  EXPECT_EQ(engine.LanguageCount(), 3);
  EXPECT_EQ(engine.Verb().GetTypeId(), -1);
  EXPECT_EQ(engine.Verb().Conjugator(), &engine);
  EXPECT_EQ(engine.Verb().DataFolder(), "/data/selvan8/");
  EXPECT_EQ(engine.PartOfSpeechCount(), 1);
  // With the default single part of speech the name does not depend on the argument, while the id
  // is the argument itself.
  EXPECT_EQ(engine.GetPartOfSpeechName(7), "Verbs");
  EXPECT_EQ(engine.GetPartOfSpeechId(4), 4);
  EXPECT_EQ(engine.CountryCount(), 0);
  EXPECT_EQ(engine.GetCountryName(0), u"");
  EXPECT_EQ(engine.GetPopulation() + engine.GetNlsSortId() + engine.GetNlsSubLangId(), 0);
}

TEST(BaseConjugator, SetWordHandsTheWordOnInWindows1252) {
  Engine engine("/d/");
  // Index 1 selects the second entry, id 3, so the "3" in the recorded call is the id and not the
  // index.
  engine.SelectLanguage(1);
  engine.SetPartOfSpeech(2);
  engine.SetWord(u"ba\u00F1ar");
  ASSERT_EQ(engine.Recorder().calls.size(), 1u);
  // The literal is split because a hex escape takes in every hex digit after it, and the "a" of
  // "ar" is one.
  EXPECT_EQ(engine.Recorder().calls[0],
            "3 2 ba\xF1"
            "ar");
  EXPECT_EQ(engine.GetWord(), u"ba\u00F1ar");
  // A letter the language has no place for is refused, never handed on as "?".
  EXPECT_THROW(engine.SetWord(u"ba\u00F1ar\u0416"), std::exception);
  // The count is still 1, so the conversion fails before the verb object is called.
  EXPECT_EQ(engine.Recorder().calls.size(), 1u);
}

TEST(BaseConjugator, SelectingAnotherLanguageHidesTheWordUntilItIsSetAgain) {
  Engine engine("/d/");
  engine.SelectLanguage(0);
  engine.SetWord(u"hablar");
  // This reference is used across the language change: the engine must clear the same verb object,
  // not replace it.
  TBaseverb& verb = engine.Verb();
  EXPECT_EQ(verb.GetTypeId(), 5);
  EXPECT_EQ(verb.InflectionCount(), 2);
  // Each raw row is followed by a carriage return and line feed, the last one too.
  EXPECT_EQ(verb.GetTensesRaw(), u"0\tA\t0\r\n1\tB\t1\t0|\r\n");
  EXPECT_EQ(verb.RelatedWordCount(), 1);
  EXPECT_EQ(verb.GetRelatedWord(0), u"ENG\topen\topen");
  // The extra information is set as wide text but comes back in Windows-1252, with the accented
  // letter as the single byte E9.
  EXPECT_EQ(verb.GetExtraInfo(), "<p>x\xE9</p>");
  EXPECT_TRUE(verb.VerbExists());

  // The same index again changes nothing.
  engine.SelectLanguage(0);
  EXPECT_EQ(verb.GetTypeId(), 5);

  // A real change empties every result of the verb object, though the engine keeps the word
  // itself, as the last check shows.
  engine.SelectLanguage(2);
  EXPECT_EQ(engine.GetLanguageId(), 9);
  EXPECT_EQ(engine.GetLanguageIndex(), 2);
  EXPECT_EQ(verb.GetTypeId(), -1);
  EXPECT_EQ(verb.InflectionCount(), 0);
  EXPECT_EQ(verb.GetTensesRaw(), u"");
  EXPECT_EQ(verb.RelatedWordCount(), 0);
  EXPECT_EQ(verb.GetRelatedWord(0), u"");
  EXPECT_EQ(verb.GetExtraInfo(), "");
  EXPECT_FALSE(verb.VerbExists());
  EXPECT_EQ(engine.GetWord(), u"hablar");
}

TEST(BaseConjugator, ABadSelectionRaisesAndKeepsTheCurrentLanguage) {
  // Three of the ids are unusable: "2x" has a trailing letter, "" has no digits and 99999999999
  // does not fit a 32-bit int. Indexes outside the list raise a different exception from ids that
  // cannot be read.
  Engine engine("/d/", {"1", "2x", "", "99999999999"});
  engine.SelectLanguage(0);
  EXPECT_THROW(engine.SelectLanguage(4), std::out_of_range);
  EXPECT_THROW(engine.SelectLanguage(-1), std::out_of_range);
  EXPECT_THROW(engine.SelectLanguage(1), std::invalid_argument);
  EXPECT_THROW(engine.SelectLanguage(2), std::invalid_argument);
  EXPECT_THROW(engine.SelectLanguage(3), std::invalid_argument);
  // After five failed selections index and id still belong together, so neither may be stored
  // before the new id has been parsed.
  EXPECT_EQ(engine.GetLanguageIndex(), 0);
  EXPECT_EQ(engine.GetLanguageId(), 1);

  Engine empty("/d/", {});
  EXPECT_THROW(empty.SelectLanguage(0), std::out_of_range);
  EXPECT_EQ(empty.GetLanguageIndex(), -1);
}

TEST(BaseConjugator, TheHtmlFolderLiesBesideTheDataFolder) {
  // The last part of the data folder is replaced by "html/". The root has no part to replace and
  // gets "html/" added, and a relative folder stays relative.
  struct Case {
    std::string dataFolder;
    std::string html;
  } cases[] = {
      {"/usr/share/tamlor/selvan8/", "/usr/share/tamlor/html/"},
      {"/selvan8/", "/html/"},
      {"/", "/html/"},
      {"selvan8/", "html/"},
      {"lib/selvan8/", "lib/html/"},
  };
  for (const Case& c : cases) {
    Engine engine(c.dataFolder);
    EXPECT_EQ(engine.GetHtmlFolder(), c.html) << c.dataFolder;
  }
  Engine engine("/usr/share/tamlor/selvan8/");
  engine.SetHtmlFolder("/home/u/pages/");
  EXPECT_EQ(engine.GetHtmlFolder(), "/home/u/pages/");
}

TEST(BaseConjugator, AnEngineWithoutAVerbObjectIsRefused) {
  // A missing factory and a factory that returns null are both refused in the constructor, before
  // any method could use the verb object.
  EXPECT_THROW(TBaseConjugator("/d/", nullptr), std::invalid_argument);
  EXPECT_THROW(
      TBaseConjugator("/d/", [](const std::string&) { return std::unique_ptr<TBaseverb>(); }),
      std::invalid_argument);
}

}  // namespace
}  // namespace tamlor
