// The selvan8xml library as its clients see it: created by ProgID through a
// class registry of the test's own and called late-bound by member name; the
// test never links the library.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

#include <pugixml.hpp>

#include "kernel/code_pages.h"
#include "platform/automation/automation.h"
#include "tests/common/scoped_env.h"

namespace tamlor {
namespace {

namespace fs = std::filesystem;

class Selvan8xmlTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = fs::temp_directory_path() / ("selvan8xml_test_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "html");
    env_.emplace();
    env_->Set("TAMLOR_CLASS_REGISTRY", (root_ / "classes").c_str());
    ASSERT_TRUE(Succeeded(ServerLibrary::Load(SELVAN8XML_SERVER_FILE).Register()));
  }
  static void TearDownTestSuite() {
    env_.reset();
    fs::remove_all(root_);
  }

  // The language list document of a root.
  static std::string LanguageList(const AutoObject& languages) {
    Variant xml;
    languages.Call("GetXML", Variant::ByRef(&xml));
    return Utf16ToUtf8(xml.AsString());
  }
  // A root with the file opened.
  static AutoObject Open(const std::string& file) {
    AutoObject languages = AutoObject::Create("Selvan8xml.Languages");
    languages.Put("htmldir", Utf8ToUtf16((root_ / "html").string() + "/"));
    languages.Put("stringdata", Utf8ToUtf16(file));
    return languages;
  }
  static std::string Example(const char* name) {
    return std::string(TAMLOR_XML_EXAMPLES) + "/" + name;
  }
  static std::string Fixture(const char* name) {
    return std::string(TAMLOR_XML_FIXTURES) + "/" + name;
  }

  static inline fs::path root_;
  static inline std::optional<ScopedEnv> env_;
};

TEST_F(Selvan8xmlTest, AFreshRootHasNoLanguages) {
  AutoObject languages = AutoObject::Create("Selvan8xml.Languages");
  EXPECT_EQ(languages.Get("Count").AsInt32(), 0);
  EXPECT_EQ(languages.Get("GetIndex", u"epo").AsInt32(), -1);
  EXPECT_EQ(languages.Get("Filter").AsString(), u"Tamlor XML language extension|*.xml");
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(LanguageList(languages).c_str()));
  EXPECT_TRUE(doc.child("languages"));
  EXPECT_FALSE(doc.child("languages").first_child());
  // A path where no file is: still no languages, and no error.
  languages.Put("stringdata", u"/nonexistent/file.xml");
  EXPECT_EQ(languages.Get("Count").AsInt32(), 0);
}

TEST_F(Selvan8xmlTest, ListsTheLanguagesOfAnExampleFile) {
  AutoObject languages = Open(Example("esperanto.xml"));
  EXPECT_EQ(languages.Get("Count").AsInt32(), 1);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(LanguageList(languages).c_str()));
  pugi::xml_node language = doc.child("languages").child("language");
  EXPECT_STREQ(language.attribute("index").value(), "0");
  EXPECT_STREQ(language.attribute("sil").value(), "epo");
  EXPECT_STREQ(language.attribute("family").value(), "Constructed language");
  EXPECT_STREQ(language.attribute("info").value(), "2");
  EXPECT_STREQ(language.text().get(), "Esperanto");
  EXPECT_EQ(languages.Get("GetIndex", u"EPO").AsInt32(), 0);

  AutoObject esperanto = languages.Obj("Item", 0);
  EXPECT_EQ(esperanto.Get("Name").AsString(), u"Esperanto");
  EXPECT_EQ(esperanto.Get("silcode").AsString(), u"epo");
  EXPECT_EQ(esperanto.Get("Summary").AsString().substr(0, 37),
            u"Esperanto, published by L. L. Zamenho");
  EXPECT_EQ(esperanto.Obj("References").Get("Count").AsInt32(), 3);
  EXPECT_EQ(esperanto.Obj("Wherespoken").Get("Count").AsInt32(), 1);
  EXPECT_EQ(esperanto.Obj("PartsOfSpeech").Obj("Item", 0).Obj("Words").Get("Count").AsInt32(), 371);
  const std::u16string page = esperanto.Get("HTML").AsString();
  EXPECT_NE(page.find(u"<h3>Participles</h3>"), std::u16string::npos);
  EXPECT_EQ(page.find(u"Images"),
            std::u16string::npos);  // the flag alone is no picture of the page
  // The flag as a bitmap file in the HTML folder.
  const fs::path flag = Utf16ToUtf8(esperanto.Get("flagimage").AsString());
  EXPECT_EQ(flag.parent_path(), root_ / "html");
  EXPECT_EQ(flag.extension(), ".$$$");
  ASSERT_TRUE(fs::exists(flag));
  EXPECT_EQ(fs::file_size(flag), 54u + 20 * 92);  // headers, then 20 rows of 30 pixels, 24 bits
  fs::remove(flag);
  // An index outside the list fails and leaves the selection.
  EXPECT_THROW(languages.Obj("Item", 5), AutomationError);
  EXPECT_EQ(esperanto.Get("Name").AsString(), u"Esperanto");
}

TEST_F(Selvan8xmlTest, ListColourAndTheLatestDateOfALanguage) {
  AutoObject languages = Open(Fixture("loading.xml"));
  EXPECT_EQ(languages.Get("ListColor").AsInt32(), 6723840);
  // Created 31.12.2007; the file was created 1.2.2006 and modified 3.4.2008,
  // the latest of them.
  AutoObject language = languages.Obj("Item", languages.Get("GetIndex", u"tst").AsInt32());
  EXPECT_EQ(language.Get("date").AsDouble(), 39541.0);
}

TEST_F(Selvan8xmlTest, ConjugatesThroughTheActiveWord) {
  AutoObject languages = Open(Example("esperanto.xml"));
  AutoObject word = languages.Obj("Item", 0).Obj("ActiveWord");
  word.Put("Name", u"mangxi");
  EXPECT_GT(word.Get("typeid").AsInt32(), 0);
  EXPECT_TRUE(word.Get("VerbExists").AsBool());
  EXPECT_EQ(word.Get("NameW").AsString(), u"man\u011Di");
  AutoObject present = word.Obj("TenseNames").Obj("Item", 1).Obj("Tenses").Obj("Item", 0);
  EXPECT_EQ(present.Get("Count").AsInt32(), 6);
  const std::u16string html = present.Get("HTML").AsString();
  EXPECT_NE(html.find(u"<td><p><span class=pronoun>li, \u015Di, \u011Di</span>"),
            std::u16string::npos)
      << Utf16ToUtf8(html);
  EXPECT_NE(html.find(u"<span class=normal>man\u011Das</span>"), std::u16string::npos)
      << Utf16ToUtf8(html);
  EXPECT_FALSE(word.Get("pageexist").AsBool());
}

// A form put into the morphology object is read as the verb names are: the
// language's letters typed as the page shows them, or its notation; a letter
// the language has no place for is refused with the way it is typed.
TEST_F(Selvan8xmlTest, TheMorphologyTakesTheLettersOfTheLanguage) {
  AutoObject languages = Open(Example("esperanto.xml"));
  AutoObject morphology = languages.Obj("Item", 0).Obj("Morphology");
  for (const std::u16string typed : {u"man\u011Das", u"mangxas"}) {
    morphology.Put("Inflection", typed);
    EXPECT_EQ(morphology.Get("Inflection").AsString(), u"man\u011Das") << Utf16ToUtf8(typed);
  }
  try {
    morphology.Put("Inflection", u"man\u0436as");
    ADD_FAILURE() << "a Cyrillic letter is taken";
  } catch (const AutomationError& e) {
    EXPECT_NE(Utf16ToUtf8(e.info().description)
                  .find("\"\u0436\" is not a letter of Esperanto: Esperanto is typed in its "
                        "letters, or with cx for \u0109"),
              std::string::npos)
        << Utf16ToUtf8(e.info().description);
  }
  EXPECT_EQ(morphology.Get("Inflection").AsString(), u"man\u011Das");  // the last form stays
}

TEST_F(Selvan8xmlTest, BuildsTheVerbPageFromTheTemplate) {
  AutoObject languages = Open(Fixture("parlar.xml"));
  AutoObject word = languages.Obj("Item", 0).Obj("ActiveWord");
  word.Put("Name", u"go");
  EXPECT_TRUE(word.Get("pageexist").AsBool());
  const std::u16string page = word.Get("page").AsString();
  EXPECT_EQ(page.substr(0, 52), u"<h1>Verb</h1><table cellspacing=0 cellpadding=0><tr>");
  EXPECT_NE(page.find(u"<span class=irregular>went</span>; <span class=orto>goed</span>"),
            std::u16string::npos);
  EXPECT_NE(page.find(u"</table><tamlor:{100}>"), std::u16string::npos);
  // A language without a flag writes no file.
  EXPECT_EQ(languages.Obj("Item", 0).Get("flagimage").AsString(), u"");
  // Homonyms by number; an unknown word is no verb.
  word.Put("Name", u"2@run");
  EXPECT_EQ(word.Get("typeid").AsInt32(), 4);
  word.Put("Name", u"qqq");
  EXPECT_EQ(word.Get("typeid").AsInt32(), 0);
}

TEST_F(Selvan8xmlTest, WritesThePicturesOfTheLanguagePage) {
  AutoObject languages = Open(Fixture("loading.xml"));
  AutoObject testish = languages.Obj("Item", 0);
  const std::u16string page = testish.Get("HTML").AsString();
  EXPECT_EQ(page,
            u"<h2>Additional information</h2>\r\n<h3>Comments</h3><p>Some comments</p><hr>"
            u"<h2>Images</h2><p><img src=\"xmlverb0.gif\"><br>A map</p>"
            u"<p><img src=\"xmlverb1.jpg\"><br>A photo</p><hr>");
  EXPECT_EQ(fs::file_size(root_ / "html" / "xmlverb0.gif"), 4u);
  EXPECT_EQ(fs::file_size(root_ / "html" / "xmlverb1.jpg"), 4u);
  EXPECT_EQ(testish.Get("Summary").AsString(), u"A summary");
  EXPECT_EQ(languages.Get("Copyright").AsString(),
            u"\tAda Lind\tada@example.org\thttps://example.org/");
  // A language whose definition does not read fails alone: the selection
  // stays, and the others are still listed.
  EXPECT_THROW(languages.Obj("Item", 1), AutomationError);
  EXPECT_EQ(testish.Get("silcode").AsString(), u"tst");
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(LanguageList(languages).c_str()));
  std::string listed;
  for (pugi::xml_node language : doc.child("languages").children("language"))
    listed += std::string(language.attribute("index").value()) + ":" + language.text().get() + " ";
  EXPECT_EQ(listed, "0:Testish 4:Odd format ");
  EXPECT_EQ(languages.Get("GetIndex", u"bfl").AsInt32(), -1);
  // A picture whose format could not be a file extension is not written.
  EXPECT_EQ(languages.Obj("Item", 4).Get("HTML").AsString(), u"<h2>Images</h2><hr>");
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root_ / "html"))
    files += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 2);
  EXPECT_FALSE(fs::exists(root_ / "x"));
}

int ChooseSecond(const char* entries, void* context) {
  *static_cast<std::string*>(context) = entries;
  return 2;
}

TEST_F(Selvan8xmlTest, AsksTheProgramsChooserAmongHomonyms) {
  AutoObject languages = Open(Fixture("parlar.xml"));
  AutoObject word = languages.Obj("Item", 0).Obj("ActiveWord");
  void* library = ::dlopen(SELVAN8XML_SERVER_FILE, RTLD_LAZY | RTLD_NOLOAD);
  ASSERT_NE(library, nullptr);
  using SetChooser = void (*)(int (*)(const char*, void*), void*);
  auto set = reinterpret_cast<SetChooser>(::dlsym(library, "TamlorSetHomonymChooser"));
  ASSERT_NE(set, nullptr);
  std::string offered;
  set(&ChooseSecond, &offered);
  word.Put("Name", u"run");
  EXPECT_EQ(word.Get("typeid").AsInt32(), 4);
  EXPECT_EQ(offered, "run\tto move fast\nrun\tto manage");
  // Without a chooser the first homonym is taken.
  set(nullptr, nullptr);
  word.Put("Name", u"go");
  word.Put("Name", u"run");
  EXPECT_EQ(word.Get("typeid").AsInt32(), 2);
  ::dlclose(library);
}

}  // namespace
}  // namespace tamlor
