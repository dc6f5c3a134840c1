// The selvan8sto library as its clients see it: registered in a class
// registry of the test's own, created by ProgID and called late-bound by
// member name, on the data built into it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

#include <pugixml.hpp>

#include "kernel/code_pages.h"
#include "platform/automation/automation.h"
#include "tests/common/scoped_env.h"

namespace tamlor {
namespace {

namespace fs = std::filesystem;

std::u16string U(const char* utf8) { return Utf8ToUtf16(utf8); }

// The library is registered once for the whole suite, in a temporary directory; each test then
// creates its own root object, so no selected language carries over from one test to the next.
class Selvan8stoTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test runs that overlap in separate directories; remove_all clears what
    // an earlier run with the same id may have left.
    root_ = fs::temp_directory_path() / ("selvan8sto_test_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "html");
    env_.emplace();
    // Must be set before Register, so that the registration goes into the test's own class
    // registry.
    env_->Set("TAMLOR_CLASS_REGISTRY", (root_ / "classes").c_str());
    ASSERT_TRUE(Succeeded(ServerLibrary::Load(SELVAN8STO_SERVER_FILE).Register()));
  }
  static void TearDownTestSuite() {
    env_.reset();
    fs::remove_all(root_);
  }

  static AutoObject NewRoot() { return AutoObject::Create("Selvan8sto.Languages"); }
  // GetIndex turns the code into a table position and Item selects that row on the root. The root
  // keeps this selection, so taking another language from the same root changes it.
  static AutoObject Language(const AutoObject& root, const char16_t* code) {
    return root.Obj("Item", root.Get("GetIndex", std::u16string(code)).AsInt32());
  }

  static inline fs::path root_;
  // Optional, so that the setting starts in SetUpTestSuite and ends in TearDownTestSuite, not with
  // the life of the program's static objects.
  static inline std::optional<ScopedEnv> env_;
};

TEST_F(Selvan8stoTest, RootListsItsLanguages) {
  AutoObject root = NewRoot();
  EXPECT_EQ(root.Get("Count").AsInt32(), 14);
  EXPECT_EQ(root.Get("GetIndex", std::u16string(u"ELL")).AsInt32(), 7);
  // Codes are found whatever their case; an unknown one gives -1.
  EXPECT_EQ(root.Get("GetIndex", std::u16string(u"pol")).AsInt32(), 1);
  EXPECT_EQ(root.Get("GetIndex", std::u16string(u"XYZ")).AsInt32(), -1);
  EXPECT_EQ(root.Get("ListColor").AsInt32(), 8421631);
  EXPECT_EQ(root.Get("filter").AsString(), u"");
  EXPECT_EQ(root.Get("Copyright").AsString().substr(0, 1), u"\t");

  // GetXML hands its text back through a by-reference argument, not as a return value.
  Variant xml;
  root.Call("GetXML", Variant::ByRef(&xml));
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(Utf16ToUtf8(xml.AsString()).c_str()));
  std::string indices;
  int languages = 0;
  for (pugi::xml_node lang : doc.child("languages").children("language")) {
    ++languages;
    // The index attribute is the position in the full table, so leaving a language out makes a gap
    // (1, 3) and does not renumber the rest. Clients can pass it to Item as it is.
    indices += lang.attribute("index").as_string() + std::string(",");
    // The XML writes the code in lower case, while the silcode member gives "POL".
    if (std::string(lang.attribute("sil").as_string()) == "pol") {
      EXPECT_STREQ(lang.text().as_string(), "Polish");
      EXPECT_STREQ(lang.attribute("family").as_string(), "Indo-European, Slavic, West, Lechitic");
      EXPECT_STREQ(lang.attribute("info").as_string(), "2");
    }
  }
  EXPECT_EQ(languages, 13);
  EXPECT_EQ(indices, "0,1,3,4,5,6,7,8,9,10,11,12,13,");  // Russian, without a code, is left out
}

TEST_F(Selvan8stoTest, LanguageMembers) {
  AutoObject root = NewRoot();
  AutoObject polish = Language(root, u"POL");
  EXPECT_EQ(polish.Get("Name").AsString(), u"Polish");
  EXPECT_EQ(polish.Get("id").AsInt32(), 2);
  EXPECT_EQ(polish.Get("silcode").AsString(), u"POL");
  EXPECT_EQ(polish.Get("Summary").AsString(), u"Polish verbs. Conjugation of listed verbs only.");
  EXPECT_FALSE(polish.Get("isRTL").AsBool());
  EXPECT_FALSE(polish.Get("issorted").AsBool());      // the program sorts by the language
  // Automation dates count days from 30 December 1899. A whole day is a whole number, so the exact
  // comparison of doubles holds.
  EXPECT_EQ(polish.Get("date").AsDouble(), 38353.0);  // 1 January 2005
  EXPECT_EQ(polish.Obj("References").Get("Count").AsInt32(), 0);
  EXPECT_EQ(polish.Obj("Wherespoken").Get("Count").AsInt32(), 0);

  AutoObject parts = polish.Obj("PartsOfSpeech");
  EXPECT_EQ(parts.Get("Count").AsInt32(), 1);
  AutoObject words = parts.Obj("Item", 0).Obj("Words");
  EXPECT_GE(words.Get("Count").AsInt32(), 300);
  // The verb list is sorted; names keep their Polish letters.
  EXPECT_EQ(words.Obj("Item", 0).Get("Name").AsString().substr(0, 1), u"b");
  // Searches by name, since the position of a verb changes whenever the list grows; the loop stops
  // at the first match.
  bool found = false;
  for (int i = 0; i < words.Get("Count").AsInt32() && !found; ++i) {
    found = words.Obj("Item", i).Get("Name").AsString() == U("mówić");
  }
  EXPECT_TRUE(found);

  // A row outside the table selects nothing; the object answers for Polish,
  // on a fresh root with empty texts and zeros.
  EXPECT_EQ(root.Obj("Item", 40).Get("Name").AsString(), u"Polish");
  // -1 is also what GetIndex gives for an unknown code, so this is the object a client gets when
  // it asks for a language that is not in the table.
  AutoObject none = NewRoot().Obj("Item", -1);
  EXPECT_EQ(none.Get("Name").AsString(), u"");
  EXPECT_EQ(none.Get("id").AsInt32(), 0);
}

TEST_F(Selvan8stoTest, PolishVerbConjugates) {
  AutoObject polish = Language(NewRoot(), u"POL");
  AutoObject word = polish.Obj("ActiveWord");
  // Putting the name is what conjugates: VerbExists, typeid and TenseNames below all answer for
  // the verb put last.
  word.Put("Name", U("robić"));
  EXPECT_EQ(word.Get("Name").AsString(), U("robić"));
  EXPECT_TRUE(word.Get("VerbExists").AsBool());
  EXPECT_GT(word.Get("typeid").AsInt32(), 0);
  EXPECT_FALSE(word.Get("pageexist").AsBool());

  AutoObject groups = word.Obj("TenseNames");
  // An ASSERT, because the items read below need these groups to exist.
  ASSERT_EQ(groups.Get("Count").AsInt32(), 11);
  AutoObject present = groups.Obj("Item", 1);
  EXPECT_EQ(present.Get("Name").AsString(), u"Present");
  AutoObject tenses = present.Obj("Tenses");
  ASSERT_EQ(tenses.Get("Count").AsInt32(), 2);
  AutoObject singular = tenses.Obj("Item", 0);
  EXPECT_EQ(singular.Get("Count").AsInt32(), 3);
  // The table has one row per form and no heading row, so Count is 3 for the three persons.
  EXPECT_EQ(singular.Get("HTML").AsString(),
            U("<table><tr><td><span class=\"normal\">robię</span></td></tr>"
              "<tr><td><span class=\"normal\">robisz</span></td></tr>"
              "<tr><td><span class=\"normal\">robi</span></td></tr></table>"));
  // Item 1 of a group is the plural, here checked by a second person form.
  const std::u16string past =
      groups.Obj("Item", 2).Obj("Tenses").Obj("Item", 1).Get("HTML").AsString();
  EXPECT_NE(past.find(U("robiłyście")), std::u16string::npos);

  // A perfective verb has no present: "_" shows as N/A.
  word.Put("Name", U("zrobić"));
  // groups was fetched while "robić" was active, yet it now shows "zrobić": the collection follows
  // the active word and is no snapshot.
  const std::u16string none =
      groups.Obj("Item", 1).Obj("Tenses").Obj("Item", 0).Get("HTML").AsString();
  EXPECT_NE(none.find(u"<font size=-1>N/A</font>"), std::u16string::npos);

  // An unlisted verb is no error; it gives type 0 and an empty list of groups.
  word.Put("Name", U("xyzzy"));
  EXPECT_FALSE(word.Get("VerbExists").AsBool());
  EXPECT_EQ(word.Get("typeid").AsInt32(), 0);
  EXPECT_EQ(word.Obj("TenseNames").Get("Count").AsInt32(), 0);
}

TEST_F(Selvan8stoTest, RussianRowIsReachedByItsPosition) {
  // The row has no code to look up, so it is taken by its position, 2.
  AutoObject russian = NewRoot().Obj("Item", 2);
  EXPECT_EQ(russian.Get("Name").AsString(), u"Russian");
  EXPECT_EQ(russian.Get("silcode").AsString(), u"");
  AutoObject word = russian.Obj("ActiveWord");
  word.Put("Name", U("делать"));
  AutoObject groups = word.Obj("TenseNames");
  ASSERT_EQ(groups.Get("Count").AsInt32(), 8);
  const std::u16string present =
      groups.Obj("Item", 0).Obj("Tenses").Obj("Item", 0).Get("HTML").AsString();
  EXPECT_NE(present.find(U("делаешь")), std::u16string::npos);
  AutoObject morphology = russian.Obj("Morphology");
  // The lookup does not depend on the active word: that is still "делать", while the form put here
  // leads to "сделать".
  morphology.Put("Inflection", U("сделаем"));
  EXPECT_EQ(morphology.Obj("Guesses").Obj("Item", 0).Get("Name").AsString(), U("сделать"));
}

TEST_F(Selvan8stoTest, SerbianFutureIsOneWord) {
  AutoObject serbian = Language(NewRoot(), u"SRP");
  AutoObject word = serbian.Obj("ActiveWord");
  word.Put("Name", U("videti"));
  EXPECT_TRUE(word.Get("VerbExists").AsBool());
  AutoObject groups = word.Obj("TenseNames");
  ASSERT_EQ(groups.Get("Count").AsInt32(), 9);
  // Group 2 is the future, with the ending joined to the stem; group 3 is a past tense that stays
  // two words, "video sam".
  EXPECT_NE(
      groups.Obj("Item", 2).Obj("Tenses").Obj("Item", 0).Get("HTML").AsString().find(U("videćeš")),
      std::u16string::npos);
  EXPECT_NE(groups.Obj("Item", 3).Obj("Tenses").Obj("Item", 0).Get("HTML").AsString().find(
                U("video sam")),
            std::u16string::npos);
}

TEST_F(Selvan8stoTest, CroatianVerbConjugates) {
  AutoObject croatian = Language(NewRoot(), u"HRV");
  AutoObject word = croatian.Obj("ActiveWord");
  word.Put("Name", U("čitati"));
  AutoObject groups = word.Obj("TenseNames");
  ASSERT_EQ(groups.Get("Count").AsInt32(), 9);
  const std::u16string future =
      groups.Obj("Item", 2).Obj("Tenses").Obj("Item", 0).Get("HTML").AsString();
  EXPECT_NE(future.find(U("<b>1st</b>")), std::u16string::npos);
  // Unlike the Serbian future, this one is two words, and the infinitive loses its last letter:
  // "čitati" gives "čitat ćeš".
  EXPECT_NE(future.find(U("čitat ćeš")), std::u16string::npos);
}

TEST_F(Selvan8stoTest, ReverseLookupGuessesTheVerb) {
  AutoObject morphology = Language(NewRoot(), u"POL").Obj("Morphology");
  EXPECT_TRUE(morphology.Get("IsImplemented").AsBool());
  // The last pair is an infinitive, which must lead to itself.
  const struct {
    const char* form;
    const char* verb;
  } cases[] = {
      {"robiłam", "robić"}, {"czytają", "czytać"}, {"zrobię", "zrobić"}, {"pisać", "pisać"}};
  for (const auto& c : cases) {
    // One object serves all cases: each Put replaces the form before it, and Guesses is fetched
    // again afterwards.
    morphology.Put("Inflection", U(c.form));
    AutoObject guesses = morphology.Obj("Guesses");
    ASSERT_EQ(guesses.Get("Count").AsInt32(), 1) << c.form;
    EXPECT_EQ(guesses.Obj("Item", 0).Get("Name").AsString(), U(c.verb));
    EXPECT_EQ(guesses.Obj("Item", 0).Get("percentage").AsInt32(), 100);
  }
  // A form that no verb has gives an empty collection, so clients must look at Count before they
  // take item 0.
  morphology.Put("Inflection", U("qqqq"));
  EXPECT_EQ(morphology.Obj("Guesses").Get("Count").AsInt32(), 0);
}

TEST_F(Selvan8stoTest, RightToLeftTablesAndHebrewBinyanim) {
  AutoObject root = NewRoot();
  AutoObject arabic = Language(root, u"ARB").Obj("ActiveWord");
  arabic.Put("Name", U("كتب"));
  const std::u16string nominal =
      arabic.Obj("TenseNames").Obj("Item", 0).Obj("Tenses").Obj("Item", 0).Get("HTML").AsString();
  // "<table dir=rtl>" is 15 characters long, so the comparison covers the whole opening tag.
  EXPECT_EQ(nominal.substr(0, 15), u"<table dir=rtl>");
  EXPECT_NE(nominal.find(U("كتب")), std::u16string::npos);

  // Hebrew is selected on the same root, so the Arabic table is read in full before this line.
  AutoObject hebrew = Language(root, u"HEB").Obj("ActiveWord");
  hebrew.Put("Name", U("כתב"));
  AutoObject binyanim = hebrew.Obj("TenseNames");
  // The number of groups comes from the root's own data, one per binyan, so only a lower bound is
  // checked; each of them must have the same four tenses.
  ASSERT_GE(binyanim.Get("Count").AsInt32(), 2);
  for (int i = 0; i < binyanim.Get("Count").AsInt32(); ++i) {
    AutoObject binyan = binyanim.Obj("Item", i);
    EXPECT_EQ(binyan.Get("Name").AsString().substr(0, 10), u"Binyanim: ");
    AutoObject tenses = binyan.Obj("Tenses");
    ASSERT_EQ(tenses.Get("Count").AsInt32(), 4);
    EXPECT_EQ(tenses.Obj("Item", 0).Get("HTML").AsString().substr(0, 15), u"<table dir=rtl>");
    EXPECT_GT(tenses.Obj("Item", 1).Get("Count").AsInt32(), 0);
  }
}

TEST_F(Selvan8stoTest, MorphologyObjectsShareTheFormPutLast) {
  AutoObject polish = Language(NewRoot(), u"POL");
  AutoObject first = polish.Obj("Morphology");
  AutoObject second = polish.Obj("Morphology");
  // The form is put through one object and the guesses are read through the other, so it is kept
  // per language and not per object. A client holding two of them must read its guesses before the
  // next Put.
  first.Put("Inflection", U("robiłam"));
  // The form is not read back and there is no nearest verb.
  EXPECT_EQ(second.Get("Inflection").AsString(), u"");
  EXPECT_EQ(second.Get("NextWord").AsString(), u"");
  AutoObject guess = second.Obj("Guesses").Obj("Item", 0);
  EXPECT_EQ(guess.Get("Name").AsString(), U("robić"));
  EXPECT_EQ(guess.Get("info").AsString(), u"");
  EXPECT_EQ(guess.Get("PartOfSpeech").AsInt32(), 0);
}

TEST_F(Selvan8stoTest, FlagImageIsABitmapFile) {
  AutoObject root = NewRoot();
  // Set on the root before the flag is asked for, since the image file is written to this
  // directory.
  root.Put("htmldir", Utf8ToUtf16((root_ / "html").string() + "/"));
  const fs::path file = Utf16ToUtf8(Language(root, u"POL").Get("flagimage").AsString());
  EXPECT_EQ(file.parent_path(), root_ / "html");
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  // 54 bytes are the two headers, 14 and 40. The 20 by 14 pixels take 3 bytes each; a row of 60
  // bytes is already a multiple of 4 and needs no padding, which makes 894 in all.
  ASSERT_EQ(bytes.size(), 54u + 20 * 14 * 3);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  // The top left pixel (the last row in the file) is white, the bottom one red.
  EXPECT_EQ(bytes.substr(54 + 13 * 60, 3), "\xFF\xFF\xFF");
  // Pixels are stored as blue, green, red, so the large last byte is the red part.
  EXPECT_EQ(bytes.substr(54, 3), "\x1E\x2B\xD5");
  fs::remove(file);
}

TEST_F(Selvan8stoTest, EveryLanguageWithACodeOffersItsVerbs) {
  // A language without resources is offered with no verbs (the engine's tests show it);
  // every language the library ships is built with its data.
  AutoObject root = NewRoot();
  // These are the 13 languages that GetXML lists; Russian has no code and is tested by its
  // position.
  for (const char16_t* code : {u"SRP", u"POL", u"SLK", u"HRV", u"CES", u"GRC", u"ELL", u"ARB",
                               u"PES", u"HEB", u"SAN", u"NEP", u"HUN"}) {
    AutoObject language = Language(root, code);
    EXPECT_GT(language.Obj("PartsOfSpeech").Obj("Item", 0).Obj("Words").Get("Count").AsInt32(), 0)
        << Utf16ToUtf8(code);
  }
  // One language is followed further, from its verb list to its tense groups, with a verb in Greek
  // script.
  AutoObject word = Language(root, u"GRC").Obj("ActiveWord");
  word.Put("Name", U("λύω"));
  EXPECT_TRUE(word.Get("VerbExists").AsBool());
  EXPECT_GT(word.Obj("TenseNames").Get("Count").AsInt32(), 0);
}

}  // namespace
}  // namespace tamlor
