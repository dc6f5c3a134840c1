// The selvan8 library as its clients see it: created by ProgID through a
// class registry, called late-bound by member name. The test never links the
// library; it registers the built file in a registry of its own and gives it
// a data folder with a small verb database (data/verbs: five Spanish verbs,
// two Romanian ones).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <pugixml.hpp>

#include "kernel/code_pages.h"
#include "objectmodel/selvan8_tlb.h"
#include "platform/automation/automation.h"
#include "platform/versioninfo/versioninfo.h"
#include "tests/common/scoped_env.h"

namespace tamlor {
namespace {

namespace fs = std::filesystem;

// The suite registers the built library once, in a class registry below a temporary folder, and
// its tests create objects from that registration. Two layers of environment settings carry the
// paths: env_ lasts for the whole suite, while testEnv_ belongs to the fixture object, which gtest
// makes anew for every test, so a data folder chosen in one test belongs to that test's own
// object.
class Selvan8Test : public ::testing::Test {
 protected:
  // The order matters: the folders come first, then the variables that point into them, then
  // Register, which must already see TAMLOR_CLASS_REGISTRY or it would write to a registry outside
  // the test's folder. The process id in the name keeps test processes that run at the same time
  // apart.
  static void SetUpTestSuite() {
    root_ = fs::temp_directory_path() / ("selvan8_test_" + std::to_string(::getpid()));
    // Process ids are reused, so a folder left by an earlier run may have the same name; its
    // classes and pictures must not leak into this run.
    fs::remove_all(root_);
    fs::create_directories(root_ / "config");
    fs::create_directories(root_ / "empty");
    env_.emplace();
    env_->Set("TAMLOR_CLASS_REGISTRY", (root_ / "classes").c_str());
    env_->Set("XDG_CONFIG_HOME", (root_ / "config").c_str());
    // ASSERT_TRUE returns from this function on failure, which is allowed because the function
    // returns void.
    ASSERT_TRUE(Succeeded(ServerLibrary::Load(SELVAN8_SERVER_FILE).Register()));
  }
  static void TearDownTestSuite() {
    // The settings end before the folder goes, so no variable of env_ is still held while it names
    // deleted paths. Without the reset the static optional would live until the program exits.
    env_.reset();
    fs::remove_all(root_);
  }

  // Every test starts with the small database. A test that wants another folder calls
  // UseDataFolder again before it creates its root object.
  void SetUp() override { UseDataFolder(SELVAN8_TEST_DATA_FOLDER); }

  // The folder is handed on as it is given; callers in this suite that build a path add the
  // closing slash themselves.
  void UseDataFolder(const std::string& folder) { testEnv_.Set("TAMLOR_SELVAN8_DATA", folder); }
  // Creation goes through the registry filled in SetUpTestSuite. A new root is a new object, but
  // not all state is its own: RootTextsAndSettings reads from a second root the configuration set
  // on the first.
  static AutoObject NewRoot() { return AutoObject::Create("Selvan8.Languages"); }

  static inline fs::path root_;
  // An optional, so that the settings begin in SetUpTestSuite and not during static
  // initialisation.
  static inline std::optional<ScopedEnv> env_;
  ScopedEnv testEnv_;  // the data folder of one test
};

// Expected texts with accents are written as UTF-8 byte escapes and converted here, because the
// library returns UTF-16.
std::u16string U(const char* utf8) { return Utf8ToUtf16(utf8); }

// The result of a call that must fail.
AutomationError FailureOf(const std::function<void()>& call) {
  // Only AutomationError is caught; an exception of another type passes through, and gtest reports
  // it as a failure of the test.
  try {
    call();
  } catch (const AutomationError& e) {
    return e;
  }
  // ADD_FAILURE does not leave the function, so a value must still be returned. Its S_OK code also
  // makes a caller's comparison with E_UNEXPECTED fail.
  ADD_FAILURE() << "the call succeeded";
  return AutomationError(S_OK, u"");
}

TEST_F(Selvan8Test, OffersTheBuiltInLanguagesInIdOrder) {
  AutoObject languages = NewRoot();
  EXPECT_EQ(languages.Get("Count").AsInt32(), 65);

  struct Row {
    int index;
    int id;
    const char* name;
    const char* code;
    int nls;
    bool sorted;
    const char* summary;
  };
  // Index and id are different numbers, because the ids have gaps: index 12 has id 15 and index 62
  // has id 103. The summaries cover both wordings, with an analyzer (Italian) and without one
  // (Setu).
  const Row rows[] = {
      {0, 1, "Spanish", "SPA", 10, true, "Spanish verb conjugations and verb form analyzer."},
      {3, 4, "Italian", "ITN", 0, true, "Italian verb conjugations and verb form analyzer."},
      {10, 11, "Setu", "DEST", 0, true, "Setu verb conjugations."},
      {12, 15, "Gothic", "GOT", 0, true, "Gothic verb conjugations and verb form analyzer."},
      {16, 19, "Swedish (modern)", "SWE2", 0, true, "Swedish (modern) verb conjugations."},
      {22, 25, "Norwegian (bokm\xC3\xA5l)", "NOB", 0, true,
       "Norwegian (bokm\xC3\xA5l) verb conjugations and verb form analyzer."},
      {25, 28, "Icelandic", "ISL", 15, false,
       "Icelandic verb conjugations and verb form analyzer."},
      {62, 103, "Albanian", "ALS", 28, false, "Albanian verb conjugations."},
      {64, 110, "Hittite", "XHIT", 0, true, "Hittite verb conjugations."},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Item also selects the language, and the object answers for the current selection, so all
    // reads of one row must come before the next Item call.
    AutoObject lang = languages.Obj("Item", r.index);
    EXPECT_EQ(lang.Get("id").AsInt32(), r.id);
    EXPECT_EQ(lang.Get("Name").AsString(), U(r.name));
    EXPECT_EQ(lang.Get("silcode").AsString(), U(r.code));
    EXPECT_EQ(lang.Get("NLSlangid").AsInt32(), r.nls);
    EXPECT_EQ(lang.Get("issorted").AsBool(), r.sorted);
    EXPECT_EQ(lang.Get("Summary").AsString(), U(r.summary));
    EXPECT_EQ(lang.Get("population").AsInt32(), 0);
    EXPECT_EQ(lang.Get("NLSsortid").AsInt32(), 0);
    EXPECT_EQ(lang.Get("NLSsublangid").AsInt32(), 0);
    EXPECT_FALSE(lang.Get("isRTL").AsBool());
  }
  EXPECT_EQ(
      languages.Obj("Item", 0).Get("family").AsString(),
      u"Indo-European, Italic, Romance, Italo-Western, Western, Gallo-Iberian, Ibero-Romance, "
      u"West Iberian, Castilian");
}

TEST_F(Selvan8Test, GetIndexIgnoresCaseAndKnowsOnlyOfferedCodes) {
  AutoObject languages = NewRoot();
  // The last three cases show that a code must match as a whole: neither the empty text, nor the
  // beginning "sp", nor the name "spanish" finds Spanish.
  const std::pair<const char16_t*, int> cases[] = {
      {u"spa", 0},  {u"SPA", 0},  {u"Spa", 0}, {u"swe2", 16}, {u"XHIT", 64},
      {u"epo", -1}, {u"khk", -1}, {u"", -1},   {u"sp", -1},   {u"spanish", -1},
  };
  for (auto [code, index] : cases) {
    EXPECT_EQ(languages.Get("GetIndex", std::u16string(code)).AsInt32(), index) << NarrowUtf8(code);
  }
}

TEST_F(Selvan8Test, ItemOutsideTheListFailsWithErrorInformation) {
  AutoObject languages = NewRoot();
  // -1 also fails on a root that has selected nothing yet.
  for (int index : {-1, 65, 1000}) {
    // Valid indexes run from 0 to 64, so 65 is the first one past the end. Besides the code, the
    // error has to name the interface and the ProgID it came from.
    AutomationError e = FailureOf([&] { languages.Get("Item", index); });
    EXPECT_EQ(e.code(), E_UNEXPECTED) << index;
    EXPECT_EQ(e.info().iid, ILanguages::IID);
    EXPECT_EQ(e.info().source, u"Selvan8.Languages");
    EXPECT_FALSE(e.info().description.empty());
  }
  // The failed selection left the current language as it was.
  AutoObject swedish = languages.Obj("Item", 16);
  // The returned error is not needed; the call is made for its attempt to select. FailureOf still
  // reports it if it succeeds. Had the selection moved, the Swedish object would now answer with
  // another code.
  FailureOf([&] { languages.Get("Item", 65); });
  EXPECT_EQ(swedish.Get("silcode").AsString(), u"SWE2");
}

// A language object is a view of the selection held by the engine, not a copy of one language.
// After Item(1) the object fetched for index 0 says Portuguese too, so code that compares two
// languages has to read the first before it fetches the second.
TEST_F(Selvan8Test, EveryLanguageObjectAnswersForTheLanguageSelectedLast) {
  AutoObject languages = NewRoot();
  AutoObject first = languages.Obj("Item", 0);
  EXPECT_EQ(first.Get("Name").AsString(), u"Spanish");
  AutoObject second = languages.Obj("Item", 1);
  EXPECT_EQ(first.Get("Name").AsString(), u"Portuguese");
  EXPECT_EQ(second.Get("id").AsInt32(), 2);
}

TEST_F(Selvan8Test, ObjectsKeepTheEngineAfterTheRootIsReleased) {
  AutoObject languages = NewRoot();
  AutoObject words = languages.Obj("Item", 0).Obj("PartsOfSpeech").Obj("Item", 0).Obj("Words");
  // This drops the test's reference to the root and leaves the word collection as the object
  // through which the engine is reached. The reads below work only if the collection keeps the
  // engine alive.
  languages.Reset();
  EXPECT_EQ(words.Get("Count").AsInt32(), 5);
  EXPECT_EQ(words.Obj("Item", 0).Get("Name").AsString(), u"abolir");
}

// Converts the document string back to its 8-bit bytes, as clients do.
std::string DocumentBytes(const std::u16string& text) {
  // The document arrives with one character for each byte. Mapping the characters through
  // Windows-1252 gives back the bytes the XML parser needs.
  std::string bytes;
  for (char16_t c : text) {
    // When a character has no Windows-1252 byte, b stays 0 and the expectation prints the
    // character's number; the loop goes on, so one run shows all such characters.
    unsigned char b = 0;
    EXPECT_TRUE(CharToWin1252(c, b)) << static_cast<int>(c);
    bytes += static_cast<char>(b);
  }
  return bytes;
}

TEST_F(Selvan8Test, GetXmlDescribesEveryLanguageInListOrder) {
  AutoObject languages = NewRoot();
  // The description pages of "info" write their pictures into the HTML folder.
  const fs::path html = root_ / "html-xml";
  fs::create_directories(html);
  // The folder is created before GetXML runs, because a description page whose pictures cannot be
  // written fails, as DescriptionPageWritesItsPicturesIntoTheHtmlFolder shows.
  languages.Put("htmldir", Utf8ToUtf16(html.string() + "/"));
  // Held across the GetXML call so that the last check can see which language the engine was left
  // on.
  AutoObject earlier = languages.Obj("Item", 0);
  Variant xml;
  // The result comes back through a by-reference argument, so its type is checked before it is
  // read as a string.
  languages.Call("GetXML", Variant::ByRef(&xml));
  ASSERT_EQ(xml.Type(), VarType::String);
  std::string bytes = DocumentBytes(xml.AsString());
  // Searching backwards from position 0 can match only at position 0, so this tests for a prefix
  // without scanning the document.
  EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);

  pugi::xml_document doc;
  // With the encoding given as UTF-8, pugixml keeps the bytes unconverted. The names below can
  // therefore be compared byte by byte, as with \xE5 in the Norwegian row.
  ASSERT_TRUE(
      doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8));
  pugi::xml_node root = doc.child("languages");
  ASSERT_TRUE(root);
  EXPECT_FALSE(root.first_attribute());
  std::vector<pugi::xml_node> elements;
  for (pugi::xml_node n : root.children("language")) elements.push_back(n);
  // An ASSERT, because the rows below index this vector up to 64.
  ASSERT_EQ(elements.size(), 65u);

  for (size_t i = 0; i < elements.size(); ++i) {
    std::vector<std::string> names;
    for (pugi::xml_attribute a : elements[i].attributes()) names.push_back(a.name());
    // Comparing whole vectors checks the order of the attributes as well as their names, and finds
    // extra ones.
    EXPECT_EQ(names, (std::vector<std::string>{"index", "sil", "family", "info"})) << i;
    // The default of -1 keeps a missing index attribute from passing as 0 on the first element.
    EXPECT_EQ(elements[i].attribute("index").as_int(-1), static_cast<int>(i));
  }
  struct Row {
    int index;
    const char* sil;
    const char* name;  // Windows-1252 bytes
    const char* info;
  };
  const Row rows[] = {
      {0, "spa", "Spanish", "2"},    // verbs
      {4, "ron", "Romanian", "2"},   // verbs
      {10, "dest", "Setu", "1"},     // a book, no verbs
      {13, "ast", "Asturian", "1"},  // where it is spoken, no verbs
      {16, "swe2", "Swedish (modern)", "1"},
      {22, "nob", "Norwegian (bokm\xE5l)", "1"},
      {35, "mcm", "Papi\xE1 Cristang", "1"},
      {64, "xhit", "Hittite", "1"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.sil);
    pugi::xml_node e = elements[r.index];
    // The document writes the codes in lower case, whereas the silcode property returns them in
    // upper case: "spa" here, "SPA" there.
    EXPECT_STREQ(e.attribute("sil").value(), r.sil);
    EXPECT_STREQ(e.text().get(), r.name);
    EXPECT_STREQ(e.attribute("info").value(), r.info);
  }
  EXPECT_STREQ(elements[64].attribute("family").value(), "Indo-European, Hittite");
  EXPECT_STREQ(elements[3].attribute("family").value(),
               "Indo-European, Italic, Romance, Italo-Western, Italo-Dalmatian");
  // The document selected every language in turn; the last one stays.
  EXPECT_EQ(earlier.Get("Name").AsString(), u"Hittite");
}

TEST_F(Selvan8Test, WithoutVerbDatabaseNothingIsOffered) {
  // This folder was created empty, so it holds no verb.db. The list is then empty as a whole,
  // including languages that have books or maps but no verbs.
  UseDataFolder((root_ / "empty").string() + "/");
  AutoObject languages = NewRoot();
  EXPECT_EQ(languages.Get("Count").AsInt32(), 0);
  EXPECT_EQ(languages.Get("GetIndex", std::u16string(u"spa")).AsInt32(), -1);
  EXPECT_EQ(FailureOf([&] { languages.Get("Item", 0); }).code(), E_UNEXPECTED);
  Variant xml;
  languages.Call("GetXML", Variant::ByRef(&xml));
  pugi::xml_document doc;
  std::string bytes = DocumentBytes(xml.AsString());
  ASSERT_TRUE(doc.load_buffer(bytes.data(), bytes.size()));
  // With nothing to list, the document is still well formed and keeps its root element, so a
  // client can parse it without a special case.
  EXPECT_TRUE(doc.child("languages"));
  EXPECT_FALSE(doc.child("languages").first_child());
}

TEST_F(Selvan8Test, WordsOfSpanishThroughPartsOfSpeech) {
  AutoObject languages = NewRoot();
  AutoObject parts = languages.Obj("Item", 0).Obj("PartsOfSpeech");
  EXPECT_EQ(parts.Get("Count").AsInt32(), 1);
  AutoObject verbs = parts.Obj("Item", 0);
  EXPECT_EQ(verbs.Get("Name").AsString(), u"Verbs");
  EXPECT_EQ(verbs.Get("id").AsInt32(), 0);
  EXPECT_TRUE(verbs.Get("heuristic").AsBool());
  // Count is 1, yet index 3 is not refused: the object repeats the index as its id and still names
  // the verbs.
  EXPECT_EQ(parts.Obj("Item", 3).Get("id").AsInt32(), 3);
  EXPECT_EQ(parts.Obj("Item", 3).Get("Name").AsString(), u"Verbs");

  AutoObject words = verbs.Obj("Words");
  ASSERT_EQ(words.Get("Count").AsInt32(), 5);
  struct Row {
    const char* name;
    int ty;
    bool common;
  };
  // The list is in alphabetical order. The literal for "bañar" is split after \xB1 because a hex
  // escape takes in every hex digit that follows; unsplit, the "a" of "ar" would become part of
  // the escape.
  const Row rows[] = {{"abolir", 77, false},
                      {"ba\xC3\xB1"
                       "ar",
                       1, true},
                      {"comer", 2, true},
                      {"hablar", 1, true},
                      {"vivir", 3, true}};
  for (int i = 0; i < 5; ++i) {
    AutoObject word = words.Obj("Item", i);
    EXPECT_EQ(word.Get("Name").AsString(), U(rows[i].name)) << i;
    EXPECT_EQ(word.Get("NameW").AsString(), U(rows[i].name)) << i;
    EXPECT_EQ(word.Get("ty").AsInt32(), rows[i].ty) << i;
    EXPECT_EQ(word.Get("IsCommon").AsBool(), rows[i].common) << i;
  }
  // Five words have indexes 0 to 4, so 5 and -1 lie just outside. Unlike Item of the root, which
  // fails, Item here returns a word object with empty texts and zero values.
  for (int outside : {5, -1}) {
    AutoObject word = words.Obj("Item", outside);
    EXPECT_EQ(word.Get("Name").AsString(), u"") << outside;
    EXPECT_EQ(word.Get("NameW").AsString(), u"") << outside;
    EXPECT_EQ(word.Get("ty").AsInt32(), 0) << outside;
    EXPECT_FALSE(word.Get("IsCommon").AsBool()) << outside;
  }
}

// The word collection reads the engine's current selection at each call. It was fetched under
// Spanish but counts two words once Romanian is selected and none under Asturian. The References
// collection behaves differently and keeps its language.
TEST_F(Selvan8Test, WordListFollowsTheSelectedLanguageAndItsTranscription) {
  AutoObject languages = NewRoot();
  AutoObject words = languages.Obj("Item", 0).Obj("PartsOfSpeech").Obj("Item", 0).Obj("Words");
  // The returned object is dropped; the call is made to change the selection.
  languages.Get("Item", 4);  // Romanian
  ASSERT_EQ(words.Get("Count").AsInt32(), 2);
  AutoObject word = words.Obj("Item", 1);
  // The stored form has U+00E5, which exists in Windows-1252; the shown form has U+0103, which
  // does not. Name and NameW therefore differ here, while they agree for the Spanish words.
  EXPECT_EQ(word.Get("Name").AsString(), U("t\xC3\xA5ia"));   // stored spelling
  EXPECT_EQ(word.Get("NameW").AsString(), U("t\xC4\x83ia"));  // shown spelling
  languages.Get("Item", 13);                                  // Asturian: no verbs
  EXPECT_EQ(words.Get("Count").AsInt32(), 0);
}

// Fetches every item of a collection through its enumerator, one at a time.
std::vector<AutoObject> Enumerate(const AutoObject& collection) {
  // _NewEnum hands over a plain dispatch object, and the query for IItemEnumerator gives null when
  // the object lacks that interface.
  ComPtr<IItemEnumerator> e = collection.Get("_NewEnum").AsDispatch().As<IItemEnumerator>();
  std::vector<AutoObject> items;
  if (!e) {
    // A non-fatal failure with an empty result, because ASSERT cannot be used in a function that
    // returns a value. The callers' size checks then fail as well.
    ADD_FAILURE() << "no IItemEnumerator";
    return items;
  }
  Variant item;
  uint32_t fetched = 0;
  // With one item asked for, S_OK means that one was delivered, so the first other result ends the
  // loop. That last call must also have set the fetched count back to 0, which is checked after
  // the loop.
  while (e->Next(1, &item, &fetched) == S_OK) {
    EXPECT_EQ(fetched, 1u);
    EXPECT_EQ(item.Type(), VarType::Dispatch);
    items.emplace_back(item.AsDispatch());
  }
  EXPECT_EQ(fetched, 0u);
  return items;
}

TEST_F(Selvan8Test, CollectionsEnumerateTheirItems) {
  AutoObject languages = NewRoot();
  AutoObject spanish = languages.Obj("Item", 0);
  AutoObject parts = spanish.Obj("PartsOfSpeech");
  std::vector<AutoObject> partItems = Enumerate(parts);
  ASSERT_EQ(partItems.size(), 1u);
  // Late-bound reads alone would not show this: the items also answer for their typed interface.
  EXPECT_TRUE(partItems[0].get().As<IPartOfSpeech>());

  std::vector<AutoObject> words = Enumerate(parts.Obj("Item", 0).Obj("Words"));
  ASSERT_EQ(words.size(), 5u);
  EXPECT_TRUE(words[0].get().As<IWord>());
  EXPECT_EQ(words[0].Get("Name").AsString(), u"abolir");
  EXPECT_EQ(words[4].Get("Name").AsString(), u"vivir");

  // Collections answer IItemEnumerator, not IEnumVARIANT; the root answers IEnumVARIANT.
  ComPtr<IDispatch> wordsObject = parts.Obj("Item", 0).Obj("Words").get();
  EXPECT_TRUE(wordsObject.As<IItemEnumerator>());
  EXPECT_FALSE(wordsObject.As<IEnumVARIANT>());
  EXPECT_TRUE(languages.get().As<IEnumVARIANT>());
  EXPECT_FALSE(languages.get().As<IItemEnumerator>());
}

TEST_F(Selvan8Test, RootEnumeratorSelectsEachLanguageItFetches) {
  AutoObject languages = NewRoot();
  ComPtr<IEnumVARIANT> e = languages.Get("_NewEnum").AsDispatch().As<IEnumVARIANT>();
  ASSERT_TRUE(e);
  // Skipping 63 of the 65 languages leaves indexes 63 and 64. The request for three then delivers
  // two and returns S_FALSE, which in this protocol means fewer than asked for, not an error.
  ASSERT_EQ(e->Skip(63), S_OK);
  Variant items[3];
  uint32_t fetched = 0;
  EXPECT_EQ(e->Next(3, items, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 2u);
  // This item was fetched for index 63, but fetching selects, and language objects share the
  // selection. It therefore names index 64, Hittite.
  AutoObject lang(items[0].AsDispatch());
  EXPECT_TRUE(lang.get().As<ILanguage>());
  EXPECT_EQ(lang.Get("Name").AsString(), u"Hittite");  // the last one fetched
}

TEST_F(Selvan8Test, ReferencesOfALanguage) {
  AutoObject languages = NewRoot();
  AutoObject books = languages.Obj("Item", 0).Obj("References");
  ASSERT_EQ(books.Get("Count").AsInt32(), 21);
  AutoObject book = books.Obj("Item", 0);
  EXPECT_EQ(book.Get("Author").AsString(), u"Ignacio Bosque, Violeta Demonte");
  EXPECT_EQ(book.Get("Name").AsString(),
            U("Gram\xC3\xA1tica descriptiva de la lengua espa\xC3\xB1ola"));
  EXPECT_EQ(book.Get("Publisher").AsString(), u"Espasa Calpe");
  EXPECT_EQ(book.Get("Edition").AsInt32(), 1);
  EXPECT_EQ(book.Get("Printplace").AsString(), u"Madrid");
  EXPECT_EQ(book.Get("PrintYear").AsInt32(), 1999);
  EXPECT_EQ(book.Get("Booklanguage").AsString(), u"Spanish");
  EXPECT_EQ(book.Get("Serie").AsString(), U("Colecci\xC3\xB3n Nebrija y Bello"));
  EXPECT_EQ(book.Get("ISBN").AsString(), u"");
  EXPECT_EQ(Enumerate(books).size(), 21u);

  // The 21 books have indexes 0 to 20. Index 21 gives a book object with empty texts and a year of
  // 0, not an error.
  AutoObject past = books.Obj("Item", 21);
  EXPECT_EQ(past.Get("Author").AsString(), u"");
  EXPECT_EQ(past.Get("PrintYear").AsInt32(), 0);

  // The collection is a snapshot of the language it was made for.
  languages.Get("Item", 13);  // Asturian has no books
  EXPECT_EQ(books.Get("Count").AsInt32(), 21);
  EXPECT_EQ(languages.Obj("Item", 13).Obj("References").Get("Count").AsInt32(), 0);

  // Pairs of list index and number of books. Item selects the language first and References is
  // fetched from it afterwards, so every count belongs to its own index.
  const std::pair<int, int> counts[] = {{1, 8}, {2, 14}, {9, 10}, {14, 3}, {62, 3}, {64, 1}};
  for (auto [index, count] : counts) {
    EXPECT_EQ(languages.Obj("Item", index).Obj("References").Get("Count").AsInt32(), count)
        << index;
  }
}

// Every language names the countries where it is spoken (the language map
// colours them).
TEST_F(Selvan8Test, CountryListOfEachLanguage) {
  AutoObject languages = NewRoot();
  AutoObject spanish = languages.Obj("Item", languages.Get("GetIndex", u"spa").AsInt32());
  AutoObject countries = spanish.Obj("Wherespoken");
  const int32_t n = countries.Get("Count").AsInt32();
  EXPECT_EQ(n, 21);
  EXPECT_EQ(countries.Obj("Item", 0).Get("Name").AsString(), u"Spain");
  EXPECT_EQ(countries.Obj("Item", 1).Get("Name").AsString(), u"Mexico");
  // Past the end, this collection returns an empty object reference: the conversion succeeds with
  // S_OK and the pointer stays null. Words and References return an object with empty values
  // instead, so a client must test for null here.
  ComPtr<IDispatch> item;
  EXPECT_EQ(countries.Get("Item", n).ToDispatch(&item), S_OK);
  EXPECT_FALSE(item);
  EXPECT_EQ(Enumerate(countries).size(), static_cast<size_t>(n));
  const std::pair<const char16_t*, const char16_t*> first[] = {
      {u"fin", u"Finland"}, {u"mem", u"Australia"}, {u"got", u"Bulgaria"}, {u"kea", u"Cape Verde"}};
  for (auto [sil, country] : first) {
    AutoObject places =
        languages.Obj("Item", languages.Get("GetIndex", sil).AsInt32()).Obj("Wherespoken");
    EXPECT_EQ(places.Obj("Item", 0).Get("Name").AsString(), country);
  }
  // At least one country is required of every offered language, including those without verbs or
  // books.
  const int32_t count = languages.Get("Count").AsInt32();
  for (int32_t i = 0; i < count; ++i)
    EXPECT_GT(languages.Obj("Item", i).Obj("Wherespoken").Get("Count").AsInt32(), 0) << i;
}

TEST_F(Selvan8Test, RootTextsAndSettings) {
  AutoObject languages = NewRoot();
  std::u16string credit = languages.Get("Copyright").AsString();
  // The list starts with one empty field to take the text before the first tab. Three tabs thus
  // give four fields, and two tabs in a row give an empty one, as fields[1] is expected to be.
  std::vector<std::u16string> fields{u""};
  for (char16_t c : credit) {
    if (c == u'\t') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  ASSERT_EQ(fields.size(), 4u);
  EXPECT_EQ(fields[0].substr(0, 1), u"\u00A9");
  EXPECT_EQ(fields[1], u"");
  EXPECT_NE(fields[2].find(u"/mailform.html"), std::u16string::npos);
  EXPECT_FALSE(fields[3].empty());

  EXPECT_EQ(languages.Get("Filter").AsString(), u"");
  // This setting takes any text; the count read next shows that it does not disturb the language
  // list.
  languages.Put("stringdata", std::u16string(u"anything at all"));
  EXPECT_EQ(languages.Get("Count").AsInt32(), 65);

  // The text must come back unchanged, including its line ends. The read through a new root
  // further down shows that the configuration does not belong to one root object.
  languages.Put("SetConfiguration",
                std::u16string(u"[all languages]\r\nalltenses.showarcaic=0\r\n"));
  EXPECT_EQ(languages.Get("GetConfiguration").AsString(),
            u"[all languages]\r\nalltenses.showarcaic=0\r\n");
  EXPECT_EQ(NewRoot().Get("GetConfiguration").AsString(),
            u"[all languages]\r\nalltenses.showarcaic=0\r\n");
  // This library gives no list colour and keeps no language dates.
  EXPECT_THROW(languages.Get("ListColor"), AutomationError);
  EXPECT_THROW(languages.Obj("Item", 0).Get("date"), AutomationError);
}

TEST_F(Selvan8Test, FindsItsDataFolderBesideTheLibraryFile) {
  // The build puts verb.db into the folder "selvan8" beside the library file.
  testEnv_.Unset("TAMLOR_SELVAN8_DATA");
  // Checked first, so that an incomplete build is reported as such and not as a wrong language
  // count.
  ASSERT_TRUE(fs::exists(fs::path(SELVAN8_SERVER_FILE).parent_path() / "selvan8" / "verb.db"));
  AutoObject languages = NewRoot();
  EXPECT_EQ(languages.Get("Count").AsInt32(), 65);
  AutoObject words = languages.Obj("Item", 0).Obj("PartsOfSpeech").Obj("Item", 0).Obj("Words");
  EXPECT_GT(words.Get("Count").AsInt32(), 5);  // the shipped Spanish list, not the test's
}

// The bytes of a file; empty when it cannot be read.
std::string FileBytes(const fs::path& p) {
  // A file that cannot be opened yields no characters. The signature checks then compare an empty
  // text and fail in the ordinary way, since substr(0, n) is valid on an empty string.
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(Selvan8Test, DescriptionPageWritesItsPicturesIntoTheHtmlFolder) {
  const fs::path html = root_ / "html-pages";
  fs::create_directories(html);
  AutoObject languages = NewRoot();
  // The library puts its pictures into this folder while it answers the HTML property, so reading
  // that property has a side effect on disk.
  languages.Put("htmldir", Utf8ToUtf16(html.string() + "/"));

  std::u16string page = languages.Obj("Item", 0).Get("HTML").AsString();
  EXPECT_EQ(page.rfind(u"<h3>Description</h3>\r\n", 0), 0u);
  EXPECT_NE(page.find(u"<img src=\"map01.gif\""), std::u16string::npos);
  EXPECT_NE(page.find(U("espa\xC3\xB1ol")), std::u16string::npos);  // Windows-1252 read back
  EXPECT_EQ(page.find(u"\n\n"), std::u16string::npos);              // every line ends CR LF
  EXPECT_EQ(FileBytes(html / "map01.gif").substr(0, 6), "GIF89a");
  EXPECT_EQ(FileBytes(html / "1_01.gif").substr(0, 3), "GIF");
  EXPECT_EQ(FileBytes(html / "1_02.jpg").substr(0, 3), "\xFF\xD8\xFF");

  // A second read overwrites the pictures with the same bytes.
  fs::resize_file(html / "map01.gif", 3);
  languages.Obj("Item", 0).Get("HTML");
  EXPECT_GT(fs::file_size(html / "map01.gif"), 1000u);

  // Hittite: characters outside Windows-1252 arrive as character references.
  std::u16string hittite = languages.Obj("Item", 64).Get("HTML").AsString();
  // 7723 is 0x1E2B, the h with a breve below. Windows-1252 has no such character, so the page
  // keeps it as a numeric reference.
  EXPECT_NE(hittite.find(u"&#7723;"), std::u16string::npos);
  // Here the picture names begin with the language id, 110, not with the list index, 64.
  EXPECT_TRUE(fs::exists(html / "110_01.gif"));
  EXPECT_TRUE(fs::exists(html / "110_02.gif"));

  // Setu has no page: empty text and no file.
  const fs::path setuFolder = root_ / "html-setu";
  fs::create_directories(setuFolder);
  languages.Put("htmldir", Utf8ToUtf16(setuFolder.string() + "/"));
  EXPECT_EQ(languages.Obj("Item", 10).Get("HTML").AsString(), u"");
  EXPECT_TRUE(fs::is_empty(setuFolder));

  // A folder that does not exist: the pictures cannot be written.
  languages.Put("htmldir", Utf8ToUtf16((root_ / "missing").string() + "/"));
  EXPECT_EQ(FailureOf([&] { languages.Obj("Item", 0).Get("HTML"); }).code(), E_UNEXPECTED);
}

TEST_F(Selvan8Test, DescriptionPagesOfTheDocumentedLanguages) {
  AutoObject languages = NewRoot();
  languages.Put("htmldir", Utf8ToUtf16((root_ / "html-all").string() + "/"));
  // The folder is created after it has been named in htmldir but before the first page is read,
  // which is when the pictures are written.
  fs::create_directories(root_ / "html-all");
  int withPage = 0;
  for (int i = 0; i < languages.Get("Count").AsInt32(); ++i) {
    AutoObject language = languages.Obj("Item", i);
    const int id = language.Get("id").AsInt32();
    // Ids 1 to 10 are ten languages and the six single ids bring the total to 16, the number
    // expected after the loop.
    const bool expected = (id >= 1 && id <= 10) || id == 17 || id == 44 || id == 76 || id == 87 ||
                          id == 91 || id == 110;
    EXPECT_EQ(!language.Get("HTML").AsString().empty(), expected) << id;
    // This adds up the expectation, not the pages found. The final count therefore shows that all
    // sixteen ids occur in the list; a missing one would otherwise go unnoticed.
    withPage += expected;
  }
  EXPECT_EQ(withPage, 16);
}

// The width, height and bit depth of a Windows bitmap file.
struct BitmapHeader {
  // The zeros double as the answer for data that is not a bitmap, so comparisons with a real size
  // fail.
  int width = 0, height = 0, bits = 0;
};
BitmapHeader ReadBitmapHeader(const std::string& bytes) {
  // Reads n bytes at an offset as a little-endian number, starting with the highest byte. The
  // bytes 14 00 00 00 (hex) give 0, 0, 0 and then 0 * 256 + 20 = 20.
  auto le = [&](size_t at, int n) {
    int v = 0;
    for (int i = n - 1; i >= 0; --i) v = v * 256 + static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  // The length is tested first, which keeps the reads after it inside the data: 54 bytes are the
  // 14-byte file header and the 40-byte info header. The size stored at offset 2 must equal the
  // real length, so a file cut short is rejected.
  if (bytes.size() < 54 || bytes.substr(0, 2) != "BM" || le(2, 4) != static_cast<int>(bytes.size()))
    return {};
  return {le(18, 4), le(22, 4), le(28, 2)};
}

TEST_F(Selvan8Test, FlagImageWritesANewBitmapForEachRead) {
  const fs::path html = root_ / "html-flags";
  fs::create_directories(html);
  AutoObject languages = NewRoot();
  languages.Put("htmldir", Utf8ToUtf16(html.string() + "/"));
  AutoObject spanish = languages.Obj("Item", 0);
  // Reading the property writes a file and returns its full path, so two reads of the same
  // language must give two names.
  const std::string first = Utf16ToUtf8(spanish.Get("flagimage").AsString());
  const std::string second = Utf16ToUtf8(spanish.Get("flagimage").AsString());
  EXPECT_NE(first, second);
  for (const std::string& name : {first, second}) {
    SCOPED_TRACE(name);
    const std::string prefix = html.string() + "/tamlor5";
    ASSERT_EQ(name.rfind(prefix, 0), 0u);
    ASSERT_EQ(name.substr(name.size() - 4), ".$$$");
    // std::stoi stops at the first character that is no digit, so the ending is ignored. The
    // accepted numbers are 0 to 1233.
    EXPECT_LT(std::stoi(name.substr(prefix.size())), 1234);
    const std::string bytes = FileBytes(name);
    BitmapHeader header = ReadBitmapHeader(bytes);
    EXPECT_EQ(header.width, 20);
    EXPECT_EQ(header.height, 14);
    EXPECT_EQ(header.bits, 24);
  }
  // The Spanish flag: red at the top, yellow in the middle (rows are stored
  // bottom-up, 60 bytes each, blue green red).
  const std::string bytes = FileBytes(first);
  // Here y counts from the top. A row of 20 pixels takes 60 bytes, already a multiple of 4, so
  // there is no padding. Pixel (15, 1) lies in stored row 12, at 54 + 12 * 60 + 15 * 3 = 819; byte
  // 1 of the result is green and byte 2 is red.
  auto pixel = [&](int x, int y) { return bytes.substr(54 + (13 - y) * 60 + x * 3, 3); };
  // Limits instead of exact values leave room for other shades: red has high red and low green,
  // while yellow differs by its high green.
  EXPECT_GT(static_cast<unsigned char>(pixel(15, 1)[2]), 150);
  EXPECT_LT(static_cast<unsigned char>(pixel(15, 1)[1]), 100);
  EXPECT_GT(static_cast<unsigned char>(pixel(15, 7)[1]), 150);

  // Gothic has no flag: a fresh name, no file.
  const std::string gothic = Utf16ToUtf8(languages.Obj("Item", 12).Get("flagimage").AsString());
  EXPECT_EQ(languages.Obj("Item", 12).Get("Name").AsString(), u"Gothic");
  EXPECT_EQ(gothic.rfind(html.string() + "/tamlor5", 0), 0u);
  // The property still returns a path for a language without a flag, so a client has to check that
  // the file exists before it opens it.
  EXPECT_FALSE(fs::exists(gothic));
}

TEST_F(Selvan8Test, FlagImageEndsItsSearchWhenEveryNameIsTaken) {
  const fs::path full = root_ / "html-full";
  fs::create_directories(full);
  // These are all 1234 names the search may use, 0 to 1233, so no free one remains. The content
  // "old" makes an overwritten file recognisable.
  for (int i = 0; i < 1234; ++i) {
    std::ofstream(full / ("tamlor5" + std::to_string(i) + ".$$$")) << "old";
  }
  AutoObject languages = NewRoot();
  languages.Put("htmldir", Utf8ToUtf16(full.string() + "/"));
  EXPECT_EQ(FailureOf([&] { languages.Obj("Item", 0).Get("flagimage"); }).code(), E_UNEXPECTED);
  EXPECT_EQ(FileBytes(full / "tamlor50.$$$"), "old");  // nothing overwritten

  // An HTML folder that does not exist: the flag goes to the data folder.
  const fs::path data = root_ / "flag-data";
  fs::create_directories(data);
  // The database is copied along because a data folder without it offers no languages, and Item(1)
  // would fail before a flag was written.
  fs::copy_file(fs::path(SELVAN8_TEST_DATA_FOLDER) / "verb.db", data / "verb.db");
  UseDataFolder(data.string() + "/");
  AutoObject other = NewRoot();
  other.Put("htmldir", Utf8ToUtf16((root_ / "no-such-folder").string() + "/"));
  const std::string name = Utf16ToUtf8(other.Obj("Item", 1).Get("flagimage").AsString());
  EXPECT_EQ(fs::path(name).parent_path(), data);
  EXPECT_EQ(ReadBitmapHeader(FileBytes(name)).width, 20);
}

// A data folder of its own with the test's translation files.
fs::path TranslationFolder(const fs::path& root, const std::string& name) {
  // The tests get copies under a name of their own, since LanguageListIsWrittenOnceAndReadBack
  // adds and deletes files in its folder and must not change the shared test data.
  const fs::path folder = root / name;
  fs::create_directories(folder);
  for (const char* file : {"trans.key", "trans.txt"}) {
    // Without overwrite_existing, copy_file throws when the target is already there.
    fs::copy_file(fs::path(SELVAN8_TEST_DATA_FOLDER) / file, folder / file,
                  fs::copy_options::overwrite_existing);
  }
  return folder;
}

TEST_F(Selvan8Test, TranslationsByProgId) {
  UseDataFolder(TranslationFolder(root_, "trans-a").string() + "/");
  AutoObject dictionary = AutoObject::Create("Selvan8.Translations");
  // Until a language code is set the dictionary is empty, but Item still returns an entry. Its
  // translation count is then -1, which sets it apart from a headword with 0 translations.
  EXPECT_EQ(dictionary.Get("Count").AsInt32(), 0);
  EXPECT_EQ(dictionary.Obj("Item", 0).Get("translationcount").AsInt32(), -1);

  dictionary.Put("silcode", std::u16string(u"spa"));
  ASSERT_EQ(dictionary.Get("Count").AsInt32(), 1);
  EXPECT_EQ(dictionary.Get("Name", 0).AsString(), u"comer");
  EXPECT_EQ(dictionary.Get("Name", 1).AsString(), u"");
  EXPECT_EQ(dictionary.Get("GetIndex", std::u16string(u"comer")).AsInt32(), 0);
  // Headwords are compared with their case, unlike the language codes further down.
  EXPECT_EQ(dictionary.Get("GetIndex", std::u16string(u"Comer")).AsInt32(), -1);
  // A record is the headword on a line of its own, then one line per translation with code, colon
  // and text. The entry's indexes follow these lines: 0 is POR and 1 is ENG.
  EXPECT_EQ(dictionary.Get("translationrecord", 0).AsString(),
            u"comer\r\nPOR:comer\r\nENG:eat\r\n");

  AutoObject entry = dictionary.Obj("Item", 0);
  EXPECT_EQ(entry.Get("Name").AsString(), u"comer");
  ASSERT_EQ(entry.Get("translationcount").AsInt32(), 2);
  EXPECT_EQ(entry.Get("silcode", 0).AsString(), u"POR");
  EXPECT_EQ(entry.Get("silcode", 1).AsString(), u"ENG");
  EXPECT_EQ(entry.Get("Translation", 1).AsString(), u"eat");
  EXPECT_EQ(entry.Get("silcode", -1).AsString(), u"");
  EXPECT_EQ(entry.Get("silcode", 2).AsString(), u"");
  // The enumerator is the object itself as IEnumVARIANT.
  ComPtr<IEnumVARIANT> e = dictionary.Get("_NewEnum").AsDispatch().As<IEnumVARIANT>();
  ASSERT_TRUE(e);
  Variant items[2];
  uint32_t fetched = 0;
  // Two items are asked for and one headword exists, so the call returns S_FALSE with one item
  // delivered.
  EXPECT_EQ(e->Next(2, items, &fetched), S_FALSE);
  ASSERT_EQ(fetched, 1u);
  EXPECT_EQ(AutoObject(items[0].AsDispatch()).Get("Name").AsString(), u"comer");

  // Codes ignore case; an unknown code or a language without headwords
  // selects nothing.
  dictionary.Put("silcode", std::u16string(u"xx"));
  EXPECT_EQ(dictionary.Get("Count").AsInt32(), 0);
  dictionary.Put("silcode", std::u16string(u"SPA"));
  EXPECT_EQ(dictionary.Get("Count").AsInt32(), 1);
  // ENG occurs in the record above as the language of a translation, but that does not give it
  // headwords, so the count is 0.
  dictionary.Put("silcode", std::u16string(u"eng"));
  EXPECT_EQ(dictionary.Get("Count").AsInt32(), 0);
  EXPECT_EQ(dictionary.Get("Name", 0).AsString(), u"");
}

TEST_F(Selvan8Test, LanguageListIsWrittenOnceAndReadBack) {
  const fs::path folder = TranslationFolder(root_, "trans-c");
  UseDataFolder(folder.string() + "/");
  AutoObject dictionary = AutoObject::Create("Selvan8.Translations");
  dictionary.Put("silcode", std::u16string(u"spa"));
  // The first read finds no langlist.txt, builds the list from the translation files and stores
  // it. Later reads take the stored file.
  EXPECT_EQ(dictionary.Get("LanguageList").AsString(), u"SPA\r\n");
  EXPECT_EQ(FileBytes(folder / "langlist.txt"), "SPA\r\n");
  EXPECT_EQ(dictionary.Get("Name", 0).AsString(), u"comer");  // the selection stays

  // The file is taken as it stands from then on.
  std::ofstream(folder / "langlist.txt", std::ios::trunc) << "SPA\nPOR\n";
  fs::remove(folder / "trans.key");
  EXPECT_EQ(AutoObject::Create("Selvan8.Translations").Get("LanguageList").AsString(),
            u"SPA\r\nPOR\r\n");

  // Without the list and without translation files: an error, no file.
  fs::remove(folder / "langlist.txt");
  // This is the object that answered earlier. It fails now, so it goes back to the files for the
  // list and does not rely on what it read before.
  AutomationError e = FailureOf([&] { dictionary.Get("LanguageList"); });
  EXPECT_EQ(e.code(), E_UNEXPECTED);
  EXPECT_FALSE(fs::exists(folder / "langlist.txt"));
  EXPECT_EQ(FailureOf([&] { dictionary.Put("silcode", std::u16string(u"spa")); }).code(),
            E_UNEXPECTED);
}

TEST_F(Selvan8Test, LibraryFileCarriesItsVersionAndServerName) {
  std::optional<VersionInfo> version = ReadVersionInfo(SELVAN8_SERVER_FILE);
  // An ASSERT, because the next line reads through the optional.
  ASSERT_TRUE(version.has_value());
  EXPECT_EQ(version->productName, "selvan8");
  EXPECT_EQ(ServerLibrary::Load(SELVAN8_SERVER_FILE).Name(), "Selvan8");
  EXPECT_EQ(ServerLibrary::Load(SELVAN8_SERVER_FILE).FirstClassId(), CLSID_Languages);
}

TEST_F(Selvan8Test, MorphologyGuessesTheVerbsOfAForm) {
  AutoObject languages = NewRoot();
  AutoObject spanish = languages.Obj("Item", 0);
  AutoObject morphology = spanish.Obj("Morphology");
  EXPECT_TRUE(morphology.Get("IsImplemented").AsBool());
  morphology.Put("PartOfSpeech", 5);  // not used by the analysis
  // Setting the form is what the results depend on: Guesses and NextWord below answer for this
  // text until another one is set.
  morphology.Put("Inflection", std::u16string(u"comieron"));
  EXPECT_EQ(morphology.Get("Inflection").AsString(), u"comieron");
  AutoObject guesses = morphology.Obj("Guesses");
  ASSERT_EQ(guesses.Get("Count").AsInt32(), 1);
  AutoObject first = guesses.Obj("Item", 0);
  EXPECT_EQ(first.Get("Name").AsString(), u"comer");
  EXPECT_EQ(first.Get("info").AsString(), u"4.6");
  EXPECT_EQ(first.Get("percentage").AsInt32(), 100);
  EXPECT_EQ(first.Get("PartOfSpeech").AsInt32(), 0);
  // In the test database "hablar" is the verb that follows "comer", the verb that was guessed.
  EXPECT_EQ(morphology.Get("NextWord").AsString(), u"hablar");
  // Item(Count) is the nearest verb with 0%; beyond it and below 0, empty.
  AutoObject next = guesses.Obj("Item", 1);
  EXPECT_EQ(next.Get("Name").AsString(), u"hablar");
  EXPECT_EQ(next.Get("percentage").AsInt32(), 0);
  for (int index : {2, -1}) {
    AutoObject none = guesses.Obj("Item", index);
    EXPECT_EQ(none.Get("Name").AsString(), u"");
    EXPECT_EQ(none.Get("info").AsString(), u"");
    EXPECT_EQ(none.Get("percentage").AsInt32(), 0);
  }

  // The infinitive itself: no information part, 100%.
  morphology.Put("Inflection", std::u16string(u"bañar"));
  AutoObject own = morphology.Obj("Guesses").Obj("Item", 0);
  EXPECT_EQ(own.Get("Name").AsString(), u"bañar");
  EXPECT_EQ(own.Get("info").AsString(), u"");
  EXPECT_EQ(own.Get("percentage").AsInt32(), 100);

  // An unknown form: no guesses, the nearest verb.
  morphology.Put("Inflection", std::u16string(u"xyz"));
  // "xyz" sorts after "vivir", the last of the five verbs, so NextWord is empty as well.
  EXPECT_EQ(morphology.Obj("Guesses").Get("Count").AsInt32(), 0);
  EXPECT_EQ(morphology.Get("NextWord").AsString(), u"");

  // Another language selected without a new Morphology: still Spanish.
  morphology.Put("Inflection", std::u16string(u"comieron"));
  languages.Obj("Item", 1);
  // A Morphology object keeps the language it was fetched for, even after Item(1) has selected
  // Portuguese. Language objects and word collections follow the selection instead.
  EXPECT_EQ(morphology.Obj("Guesses").Obj("Item", 0).Get("Name").AsString(), u"comer");

  // Setu has no rules.
  AutoObject setu = languages.Obj("Item", 10).Obj("Morphology");
  EXPECT_FALSE(setu.Get("IsImplemented").AsBool());
}

}  // namespace
}  // namespace tamlor
