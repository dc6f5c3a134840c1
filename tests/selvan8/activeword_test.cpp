// The active word of the selvan8 library as its clients see it: a verb put
// into ActiveWord.Name, then its rows, tenses, cells, tables, page, same-type
// and related words read late-bound. The library runs on its shipped data
// folder (the whole Spanish list, the accent, extra-information and
// translation files); the test checks its answers against the kernel's own
// verb object over the same files in this process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "kernel/code_pages.h"
#include "kernel/engine.h"
#include "kernel/language_tables.h"
#include "kernel/module_toolkit.h"
#include "kernel/tamlor_strings.h"
#include "kernel/tamlor_unicode.h"
#include "kernel/verb_db.h"
#include "objectmodel/configuration.h"
#include "objectmodel/selvan8_tlb.h"
#include "objectmodel/tamlor_tensenames.h"
#include "platform/automation/automation.h"
#include "selvan8/verb_object.h"
#include "selvan8/verb_page.h"
#include "tests/common/scoped_env.h"

namespace tamlor {
namespace {

namespace fs = std::filesystem;

constexpr int kSpanish = 1;       // language id
constexpr int kSpanishIndex = 0;  // list position
constexpr int kRomanian = 5;
constexpr int kRomanianIndex = 4;

const std::string& ShippedFolder() {
  static const std::string folder =
      (fs::path(SELVAN8_SERVER_FILE).parent_path() / "selvan8").string() + "/";
  return folder;
}

class ActiveWordTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = fs::temp_directory_path() / ("activeword_test_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "config");
    env_.emplace();
    env_->Set("TAMLOR_CLASS_REGISTRY", (root_ / "classes").c_str());
    env_->Set("XDG_CONFIG_HOME", (root_ / "config").c_str());
    env_->Unset("TAMLOR_SELVAN8_DATA");
    ASSERT_TRUE(Succeeded(ServerLibrary::Load(SELVAN8_SERVER_FILE).Register()));
    // The kernel of this process reads the same files with the same options.
    LoadConfiguration(DefaultConfigurationLocation(ShippedFolder()));
    ASSERT_EQ(OpenVerbDatabase(ShippedFolder() + "verb.db"), 0) << "build verb.db first";
  }
  static void TearDownTestSuite() {
    env_.reset();
    ClearVerbDbIndex();
    fs::remove_all(root_);
  }

  void SetUp() override {
    languages_ = AutoObject::Create("Selvan8.Languages");
    word_ = languages_.Obj("Item", kSpanishIndex).Obj("ActiveWord");
  }

  // The kernel's verb object with a Spanish word set.
  static std::unique_ptr<TMyVerb> KernelVerb(const char* word) {
    auto verb = std::make_unique<TMyVerb>(ShippedFolder());
    verb->SetWord(kSpanish, 0, word);
    return verb;
  }

  void Put(const char16_t* name) { word_.Put("Name", std::u16string(name)); }

  static inline fs::path root_;
  static inline std::optional<ScopedEnv> env_;
  AutoObject languages_;
  AutoObject word_;
};

std::u16string Field(int n, const std::u16string& row) { return WideFieldOf(n, u'\t', row); }

std::vector<std::u16string> Lines(const std::u16string& text) {
  std::vector<std::u16string> lines;
  size_t start = 0;
  for (size_t end = text.find(u"\r\n"); end != std::u16string::npos;
       start = end + 2, end = text.find(u"\r\n", start)) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "every row ends with CR LF";
  return lines;
}

// Every item of a collection through its enumerator, one at a time.
std::vector<AutoObject> Enumerate(const AutoObject& collection) {
  ComPtr<IItemEnumerator> e = collection.Get("_NewEnum").AsDispatch().As<IItemEnumerator>();
  std::vector<AutoObject> items;
  if (!e) {
    ADD_FAILURE() << "no IItemEnumerator";
    return items;
  }
  Variant item;
  uint32_t fetched = 0;
  while (e->Next(1, &item, &fetched) == S_OK) items.emplace_back(item.AsDispatch());
  EXPECT_EQ(fetched, 0u);
  return items;
}

TEST_F(ActiveWordTest, TenerConjugatesThroughEveryRowAndTense) {
  Put(u"tener");
  const std::unique_ptr<TMyVerb> kernelVerb = KernelVerb("tener");
  TMyVerb& kernel = *kernelVerb;
  EXPECT_EQ(word_.Get("Name").AsString(), u"tener");
  EXPECT_EQ(word_.Get("NameW").AsString(), u"tener");
  EXPECT_TRUE(word_.Get("VerbExists").AsBool());
  EXPECT_GT(word_.Get("typeid").AsInt32(), 0);
  EXPECT_EQ(word_.Get("typeid").AsInt32(), kernel.GetTypeId());

  const std::u16string raw = word_.Get("TensesRaw").AsString();
  EXPECT_EQ(raw, kernel.GetTensesRaw());
  const std::vector<std::u16string> rows = Lines(raw);

  // The Spanish layout: headings for the moods, groups of simple and
  // compound tense, the nominal forms first.
  const std::vector<std::u16string> layout = {
      u"0\tNominal forms", u"0\tIndicative", u"1\tPresent",     u"1\tPast",
      u"1\tPreterite",     u"1\tFuture",     u"0\tSubjunctive", u"1\tPresent",
      u"1\tPast",          u"1\tFuture",     u"0\tConditional", u"0\tImperative"};
  ASSERT_EQ(rows.size(), layout.size());
  AutoObject inflections = word_.Obj("TenseNames");
  ASSERT_EQ(inflections.Get("Count").AsInt32(), static_cast<int>(layout.size()));
  std::vector<AutoObject> enumerated = Enumerate(inflections);
  ASSERT_EQ(enumerated.size(), layout.size());

  int tensesSeen = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(NarrowUtf8(rows[i]));
    AutoObject row = inflections.Obj("Item", static_cast<int32_t>(i));
    EXPECT_EQ(Field(0, rows[i]) + u"\t" + Field(1, rows[i]), layout[i]);
    EXPECT_EQ(row.Get("indent").AsInt32(), std::stoi(NarrowUtf8(Field(0, rows[i]))));
    EXPECT_EQ(row.Get("Name").AsString(), Field(1, rows[i]));
    EXPECT_EQ(enumerated[i].Get("Name").AsString(), Field(1, rows[i]));
    EXPECT_EQ(row.Get("Inflections").AsString(), Field(3, rows[i]));

    AutoObject tenses = row.Obj("Tenses");
    const int count = std::stoi(NarrowUtf8(Field(2, rows[i])));
    ASSERT_EQ(tenses.Get("Count").AsInt32(), count);
    std::vector<AutoObject> tenseItems = Enumerate(tenses);
    ASSERT_EQ(static_cast<int>(tenseItems.size()), count);
    for (int t = 0; t < count; ++t) {
      const int code = std::stoi(NarrowUtf8(WideFieldOf(t, u'|', Field(3, rows[i]))));
      SCOPED_TRACE(code);
      AutoObject tense = tenses.Obj("Item", t);
      // The kernel's forms for the tense, one "/"-terminated item per person.
      uint8_t found = 0;
      const Text forms = GetTenseForms(kSpanish, code, "tener", false, found);
      const int persons = CountSlashItems(forms);
      ASSERT_GT(persons, 0);
      ASSERT_EQ(tense.Get("Count").AsInt32(), persons);
      ASSERT_EQ(tense.Get("ColCount").AsInt32(), 2);
      for (int r = 1; r <= persons; ++r) {
        EXPECT_EQ(tense.Get("Col", r, 1).AsString(),
                  TranscriptionToUnicode(kSpanish, GetSlashItem(forms, r)));
        EXPECT_EQ(tense.Get("Col", r, 0).AsString(), kernel.TenseCell(code, r, 0));
        EXPECT_EQ(tense.Get("ColHTML", r, 0).AsString(), kernel.TenseCellHtml(code, r, 0));
        EXPECT_EQ(tense.Get("ColHTML", r, 1).AsString(), kernel.TenseCellHtml(code, r, 1));
      }
      const std::u16string html = tense.Get("HTML").AsString();
      EXPECT_EQ(html, kernel.TenseHtml(code));
      EXPECT_EQ(tenseItems[static_cast<size_t>(t)].Get("HTML").AsString(), html);
      ++tensesSeen;
    }
  }
  EXPECT_EQ(tensesSeen, 22);  // five nominal forms, 16 tenses, the imperative

  // Spot checks of the forms themselves.
  AutoObject present = inflections.Obj("Item", 2).Obj("Tenses").Obj("Item", 0);
  EXPECT_EQ(present.Get("Col", 1, 0).AsString(), u"yo");
  EXPECT_EQ(present.Get("Col", 1, 1).AsString(), u"*tengo");
  EXPECT_EQ(present.Get("ColHTML", 1, 1).AsString(), u"<span class=irregular>tengo</span>");
  EXPECT_EQ(present.Get("HTML").AsString().rfind(
                u"<table cellspacing=0 cellpadding=0><tr><td><p><span class=normal>yo</span>&nbsp;"
                u"</p></td><td><p><span class=irregular>tengo</span>&nbsp;</p></td></tr>\r\n",
                0),
            0u);

  // The page from the Spanish template.
  EXPECT_TRUE(word_.Get("pageexist").AsBool());
  const std::u16string page = word_.Get("page").AsString();
  EXPECT_EQ(page, kernel.GetPage());
  EXPECT_NE(page.find(u"tengo"), std::u16string::npos);
}

// Clients on several threads, each with a root of its own, get the pages a
// one-at-a-time run gives: the library serves one call at a time.
TEST_F(ActiveWordTest, PagesFromSeveralThreadsMatchOneAtATime) {
  const std::vector<std::u16string> verbs = {u"tener", u"hablar", u"ir",    u"ser",
                                             u"comer", u"vivir",  u"poner", u"decir"};
  auto pages = [&verbs](size_t shift) {
    AutoObject languages = AutoObject::Create("Selvan8.Languages");
    AutoObject word = languages.Obj("Item", kSpanishIndex).Obj("ActiveWord");
    std::vector<std::u16string> out(verbs.size());
    for (size_t i = 0; i < verbs.size(); ++i) {
      const size_t v = (i + shift) % verbs.size();
      word.Put("Name", verbs[v]);
      out[v] =
          word.Get("page").AsString() +
          word.Obj("TenseNames").Obj("Item", 2).Obj("Tenses").Obj("Item", 0).Get("HTML").AsString();
    }
    return out;
  };
  const std::vector<std::u16string> expected = pages(0);
  ASSERT_FALSE(expected[0].empty());
  std::vector<std::vector<std::u16string>> got(6);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < got.size(); ++t)
    threads.emplace_back([&, t] {
      try {
        for (int round = 0; round < 3 && (round == 0 || got[t] == expected); ++round)
          got[t] = pages(t);
      } catch (const std::exception& e) {
        got[t] = {Utf8ToUtf16(e.what())};
      }
    });
  for (std::thread& t : threads) t.join();
  for (size_t t = 0; t < got.size(); ++t) EXPECT_TRUE(got[t] == expected) << "thread " << t;
}

TEST_F(ActiveWordTest, CellsOutsideTheTableAreEmpty) {
  Put(u"tener");
  AutoObject present = word_.Obj("TenseNames").Obj("Item", 2).Obj("Tenses").Obj("Item", 0);
  const int count = present.Get("Count").AsInt32();
  ASSERT_EQ(count, 6);
  EXPECT_EQ(present.Get("Col", 0, 1).AsString(), present.Get("Col", 1, 1).AsString());
  EXPECT_EQ(present.Get("Col", count + 1, 1).AsString(), u"");
  EXPECT_EQ(present.Get("Col", 1, 2).AsString(), u"");
  EXPECT_EQ(present.Get("Col", 1, -1).AsString(), u"");
  EXPECT_EQ(present.Get("ColHTML", 1, 2).AsString(), u"");
  EXPECT_EQ(present.Get("ColHTML", count + 1, 1).AsString(), u"<span class=normal></span>");
}

TEST_F(ActiveWordTest, RowsOfHeadingsGroupsAndIndexesOutsideTheList) {
  Put(u"tener");
  AutoObject inflections = word_.Obj("TenseNames");

  AutoObject heading = inflections.Obj("Item", 1);  // Indicative
  EXPECT_EQ(heading.Get("indent").AsInt32(), 0);
  EXPECT_EQ(heading.Get("Name").AsString(), u"Indicative");
  EXPECT_EQ(heading.Get("Inflections").AsString(), u"");
  EXPECT_EQ(heading.Obj("Tenses").Get("Count").AsInt32(), 0);
  EXPECT_TRUE(Enumerate(heading.Obj("Tenses")).empty());

  AutoObject group = inflections.Obj("Item", 2);  // Present: the simple tense and its compound
  EXPECT_EQ(group.Get("indent").AsInt32(), 1);
  EXPECT_EQ(group.Get("Inflections").AsString(), u"0|10|");
  AutoObject tenses = group.Obj("Tenses");
  EXPECT_EQ(tenses.Get("Count").AsInt32(), 2);
  // Past the last code the field is empty: tense 0 again.
  EXPECT_EQ(tenses.Obj("Item", 2).Get("HTML").AsString(),
            tenses.Obj("Item", 0).Get("HTML").AsString());
  EXPECT_NE(tenses.Obj("Item", 1).Get("HTML").AsString(),
            tenses.Obj("Item", 0).Get("HTML").AsString());

  for (int outside : {12, -1, 1000}) {
    SCOPED_TRACE(outside);
    AutoObject row = inflections.Obj("Item", outside);
    EXPECT_EQ(row.Get("indent").AsInt32(), -1);
    EXPECT_EQ(row.Get("Name").AsString(), u"");
    EXPECT_EQ(row.Get("Inflections").AsString(), u"");
    AutoObject none = row.Obj("Tenses");
    EXPECT_EQ(none.Get("Count").AsInt32(), -1);
    EXPECT_TRUE(Enumerate(none).empty());
  }

  // A row keeps what it read; its tenses answer for the word put since.
  Put(u"hablar");
  EXPECT_EQ(group.Get("Name").AsString(), u"Present");
  EXPECT_EQ(tenses.Obj("Item", 0).Get("Col", 1, 1).AsString(), u"hablo");
}

TEST_F(ActiveWordTest, AnotherLanguageEmptiesTheWordDependentMembers) {
  Put(u"tener");
  AutoObject rows = word_.Obj("TenseNames");
  AutoObject present = rows.Obj("Item", 2).Obj("Tenses").Obj("Item", 0);
  ASSERT_GT(rows.Get("Count").AsInt32(), 0);
  ASSERT_GT(word_.Obj("RelatedWord").Get("Count").AsInt32(), 0);

  languages_.Get("Item", kRomanianIndex);
  EXPECT_EQ(word_.Get("typeid").AsInt32(), -1);
  EXPECT_FALSE(word_.Get("VerbExists").AsBool());
  EXPECT_EQ(word_.Get("extrainfo").AsString(), u"");
  EXPECT_EQ(word_.Get("TensesRaw").AsString(), u"");
  EXPECT_EQ(rows.Get("Count").AsInt32(), 0);  // made before the selection
  EXPECT_EQ(word_.Obj("TenseNames").Get("Count").AsInt32(), 0);
  EXPECT_EQ(word_.Obj("RelatedWord").Get("Count").AsInt32(), 0);
  EXPECT_EQ(word_.Obj("SameType").Get("Count").AsInt32(), 0);
  // The word stays, and the tenses and the page keep the language it was put for.
  EXPECT_EQ(word_.Get("Name").AsString(), u"tener");
  EXPECT_EQ(word_.Get("NameW").AsString(), u"tener");
  EXPECT_EQ(present.Get("Col", 1, 1).AsString(), u"*tengo");
  EXPECT_TRUE(word_.Get("pageexist").AsBool());
  EXPECT_FALSE(word_.Get("page").AsString().empty());

  // Putting a word records the new language: the page is Romanian's, from
  // its template once the language conjugates (none before), never tener's.
  Put(u"tener");
  EXPECT_EQ(word_.Get("typeid").AsInt32(), -1);
  EXPECT_EQ(word_.Get("pageexist").AsBool(), PageTemplateExists(kRomanian));
  EXPECT_EQ(word_.Get("page").AsString().empty(), !PageTemplateExists(kRomanian));
  EXPECT_EQ(word_.Get("page").AsString().find(u"tengo"), std::u16string::npos);

  languages_.Get("Item", kSpanishIndex);
  Put(u"tener");
  EXPECT_GT(word_.Get("typeid").AsInt32(), 0);
  EXPECT_TRUE(word_.Get("pageexist").AsBool());
}

TEST_F(ActiveWordTest, ObjectsMadeFromTheRootOutliveIt) {
  AutoObject tense = [&] {
    Put(u"tener");
    return word_.Obj("TenseNames").Obj("Item", 2).Obj("Tenses").Obj("Item", 0);
  }();
  AutoObject same = word_;
  languages_.Reset();
  word_.Reset();
  EXPECT_EQ(tense.Get("Col", 1, 1).AsString(), u"*tengo");
  EXPECT_FALSE(tense.Get("HTML").AsString().empty());
  same.Put("Name", std::u16string(u"hablar"));
  EXPECT_EQ(same.Get("typeid").AsInt32(), 5);
  EXPECT_EQ(tense.Get("Col", 1, 1).AsString(), u"hablo");
  same.Reset();
  EXPECT_EQ(tense.Get("Count").AsInt32(), 6);
}

TEST_F(ActiveWordTest, EveryActiveWordOfARootSharesTheWord) {
  AutoObject other = languages_.Obj("Item", kSpanishIndex).Obj("ActiveWord");
  EXPECT_NE(other.get().get(), word_.get().get());
  Put(u"tener");
  EXPECT_EQ(other.Get("Name").AsString(), u"tener");
  EXPECT_EQ(other.Get("TensesRaw").AsString(), word_.Get("TensesRaw").AsString());

  // Before any word: nothing to show, and no page.
  AutoObject fresh =
      AutoObject::Create("Selvan8.Languages").Obj("Item", kSpanishIndex).Obj("ActiveWord");
  EXPECT_EQ(fresh.Get("typeid").AsInt32(), -1);
  EXPECT_EQ(fresh.Get("Name").AsString(), u"");
  EXPECT_FALSE(fresh.Get("pageexist").AsBool());
  EXPECT_EQ(fresh.Obj("SameType").Get("Count").AsInt32(), 0);
  EXPECT_EQ(fresh.Obj("RelatedWord").Get("Count").AsInt32(), 0);
}

TEST_F(ActiveWordTest, PartOfSpeechOfOneObjectHidesOnlyItsOwnPage) {
  Put(u"tener");
  AutoObject other = languages_.Obj("Item", kSpanishIndex).Obj("ActiveWord");
  word_.Put("partofspeechid", int32_t{1});
  EXPECT_FALSE(word_.Get("pageexist").AsBool());
  EXPECT_TRUE(other.Get("pageexist").AsBool());
  word_.Put("partofspeechid", int32_t{0});
  EXPECT_TRUE(word_.Get("pageexist").AsBool());
}

TEST_F(ActiveWordTest, WordsThatAreNoKnownVerb) {
  // Typed without its accent: the accent list gives the spelling to show.
  Put(u"reir");
  EXPECT_EQ(word_.Get("Name").AsString(), u"re\u00EDr");
  EXPECT_EQ(word_.Get("NameW").AsString(), u"reir");
  EXPECT_FALSE(word_.Get("VerbExists").AsBool());

  // Not a word at all.
  Put(u"xyzzy");
  EXPECT_EQ(word_.Get("Name").AsString(), u"xyzzy");
  EXPECT_FALSE(word_.Get("VerbExists").AsBool());

  Put(u"");
  EXPECT_EQ(word_.Get("typeid").AsInt32(), -1);
  EXPECT_EQ(word_.Get("TensesRaw").AsString(), u"");
  EXPECT_EQ(word_.Get("extrainfo").AsString(), u"");
  EXPECT_EQ(word_.Obj("TenseNames").Get("Count").AsInt32(), 0);
  EXPECT_EQ(word_.Obj("RelatedWord").Get("Count").AsInt32(), 0);
}

// The tests' own data folder: "comer" has extra information (number 7), a
// translation into Portuguese and one into English, and one synonym.
class ActiveWordOwnDataTest : public ActiveWordTest {
 protected:
  void SetUp() override {
    dataEnv_.Set("TAMLOR_SELVAN8_DATA", SELVAN8_TEST_DATA_FOLDER);
    ActiveWordTest::SetUp();
  }
  ScopedEnv dataEnv_;
};

TEST_F(ActiveWordOwnDataTest, ExtraInformationGetsThinRulesAndArrows) {
  Put(u"comer");
  ASSERT_GT(word_.Get("typeid").AsInt32(), 0);
  EXPECT_EQ(word_.Get("extrainfo").AsString(),
            u"<p>Uso</p><hr size=1><p>despu\u00E9s &#8592; antes</p><hr size=1>");
  Put(u"hablar");  // has none
  EXPECT_GT(word_.Get("typeid").AsInt32(), 0);
  EXPECT_EQ(word_.Get("extrainfo").AsString(), u"");
}

TEST_F(ActiveWordOwnDataTest, TwoTranslationsAndASynonym) {
  Put(u"comer");
  AutoObject related = word_.Obj("RelatedWord");
  ASSERT_EQ(related.Get("Count").AsInt32(), 3);
  struct Row {
    int type;
    const char16_t* target;
    const char16_t* name;
    const char16_t* meaning;
  };
  const Row rows[] = {{0, u"POR", u"comer", u""},
                      {0, u"ENG", u"eat", u""},
                      {1, u"", u"alimentarse", u"1. tomar alimento"}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    AutoObject item = related.Obj("Item", i);
    EXPECT_EQ(item.Get("WordType").AsInt32(), rows[i].type);
    EXPECT_EQ(item.Get("TargetLanguage").AsString(), rows[i].target);
    EXPECT_EQ(item.Get("Name").AsString(), rows[i].name);
    EXPECT_EQ(item.Get("Meaning").AsString(), rows[i].meaning);
  }
}

TEST_F(ActiveWordTest, SameTypeWordsStopAtAHundredInDatabaseOrder) {
  Put(u"hablar");
  const int type = word_.Get("typeid").AsInt32();
  std::vector<Text> expected;
  for (int i = 1; i <= VerbCount(kSpanish) && expected.size() < 100; ++i) {
    if (std::abs(GetVerbModel(kSpanish, i)) == type) expected.push_back(GetVerbName(kSpanish, i));
  }
  ASSERT_EQ(expected.size(), 100u);

  AutoObject same = word_.Obj("SameType");
  ASSERT_EQ(same.Get("Count").AsInt32(), 100);
  std::vector<AutoObject> items = Enumerate(same);
  ASSERT_EQ(items.size(), 100u);
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].Get("Name").AsString(), AnsiToUnicodeCP(kAnsiCodePage, expected[i])) << i;
    EXPECT_EQ(items[i].Get("NameW").AsString(), TranscriptionToUnicode(kSpanish, expected[i])) << i;
  }
  EXPECT_EQ(same.Obj("Item", 100).Get("Name").AsString(), u"");
  EXPECT_EQ(same.Obj("Item", -1).Get("NameW").AsString(), u"");

  // A list made earlier reads the rows the next read of SameType rebuilt.
  Put(u"tener");
  EXPECT_EQ(same.Get("Count").AsInt32(), 100);
  AutoObject tenerTypes = word_.Obj("SameType");
  const int count = tenerTypes.Get("Count").AsInt32();
  EXPECT_GT(count, 1);
  EXPECT_LT(count, 100);
  EXPECT_EQ(same.Get("Count").AsInt32(), count);
  bool listsItself = false;
  for (const AutoObject& item : Enumerate(tenerTypes)) {
    listsItself = listsItself || item.Get("Name").AsString() == u"tener";
  }
  EXPECT_TRUE(listsItself);
}

TEST_F(ActiveWordTest, RelatedWordsAreTranslationsThenSynonymsThenAntonyms) {
  Put(u"tener");
  AutoObject related = word_.Obj("RelatedWord");
  struct Row {
    int type;
    const char16_t* target;
    const char16_t* name;
    const char16_t* meaning;
  };
  const Row rows[] = {
      {0, u"ITN", u"avere", u""},
      {0, u"ENG", u"have", u""},
      {0, u"ENG", u"hold", u""},
      {1, u"", u"poseer", u"1. poseer algo"},
      {1, u"", u"asir", u"2. sujetar algo"},
      {1, u"", u"sostener", u"2. sujetar algo"},
      {-1, u"", u"carecer", u"1. poseer algo"},
      {-1, u"", u"soltar", u"2. sujetar algo"},
  };
  ASSERT_EQ(related.Get("Count").AsInt32(), static_cast<int>(std::size(rows)));
  std::vector<AutoObject> items = Enumerate(related);
  ASSERT_EQ(items.size(), std::size(rows));
  for (size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(items[i].Get("WordType").AsInt32(), rows[i].type);
    EXPECT_EQ(items[i].Get("TargetLanguage").AsString(), rows[i].target);
    EXPECT_EQ(items[i].Get("Name").AsString(), rows[i].name);
    EXPECT_EQ(items[i].Get("NameW").AsString(), rows[i].name);
    EXPECT_EQ(items[i].Get("Meaning").AsString(), rows[i].meaning);
    EXPECT_EQ(items[i].Get("MeaningW").AsString(), rows[i].meaning);
  }
  AutoObject outside = related.Obj("Item", static_cast<int>(std::size(rows)));
  EXPECT_EQ(outside.Get("WordType").AsInt32(), 0);
  EXPECT_EQ(outside.Get("TargetLanguage").AsString(), u"");
  EXPECT_EQ(outside.Get("Name").AsString(), u"");
  EXPECT_EQ(outside.Get("Meaning").AsString(), u"");
}

TEST_F(ActiveWordTest, CollectionsAnswerOnlyTheirOwnEnumerator) {
  Put(u"tener");
  for (const char* name : {"TenseNames", "SameType", "RelatedWord"}) {
    ComPtr<IDispatch> collection = word_.Obj(name).get();
    EXPECT_TRUE(collection.As<IItemEnumerator>()) << name;
    EXPECT_FALSE(collection.As<IEnumVARIANT>()) << name;
  }
  ComPtr<IDispatch> tenses = word_.Obj("TenseNames").Obj("Item", 2).Obj("Tenses").get();
  EXPECT_TRUE(tenses.As<IItemEnumerator>());
  EXPECT_TRUE(word_.get().As<IActiveWord>());
  EXPECT_TRUE(word_.Obj("TenseNames").Obj("Item", 0).get().As<IInflection>());
}

// Every form cell of every tense of the active word, each followed by "|".
std::u16string FormCells(const AutoObject& word) {
  std::u16string cells;
  AutoObject rows = word.Obj("TenseNames");
  for (int i = 0; i < rows.Get("Count").AsInt32(); ++i) {
    AutoObject tenses = rows.Obj("Item", i).Obj("Tenses");
    for (int t = 0; t < tenses.Get("Count").AsInt32(); ++t) {
      AutoObject tense = tenses.Obj("Item", t);
      for (int r = 1; r <= tense.Get("Count").AsInt32(); ++r)
        cells += tense.Get("Col", r, 1).AsString() + u"|";
    }
  }
  return cells;
}

// The active word of another language, found by its SIL code, set to a verb.
class OtherLanguageTest : public ActiveWordTest {
 protected:
  AutoObject WordOf(const char16_t* sil, const char16_t* verb) {
    const int index = languages_.Get("GetIndex", std::u16string(sil)).AsInt32();
    if (index < 0) return AutoObject();
    AutoObject word = languages_.Obj("Item", index).Obj("ActiveWord");
    word.Put("Name", std::u16string(verb));
    return word;
  }
};

// Each language that conjugates, through the same objects: the verb is known,
// its tense rows are the kernel's, and its cells hold the runs of forms the
// grammar gives, markers inside the forms and compounds with the language's
// auxiliary included.
TEST_F(OtherLanguageTest, EachLanguageConjugatesLikeTheKernel) {
  struct Case {
    const char16_t* sil;
    int id;
    const char16_t* verb;
    const char* ansiVerb;  // the kernel's spelling (Windows-1252)
    std::vector<std::u16string> runs;
    bool listed = true;  // false: the list holds the plain verb, not this reflexive spelling
  };
  const Case cases[] = {
      {u"itn",
       4,
       u"essere",
       "essere",
       {u"|*sono|*sei|*\u00E8|", u"|sono stato|sei stato|", u"|*fui|*fosti|*fu|"}},
      {u"por",
       2,
       u"lavar-se",
       "lavar-se",
       {u"|lavo-me|lavas-te|lava-se|lavamo-nos|", u"|lavar-me-ei|lavar-te-\u00E1s|",
        u"|tenho-me lavado|"},
       false},
      {u"cat",
       7,
       u"\u00E9sser",
       "\xE9sser",
       {u"|*s\u00F3c;\u00BD*s\u00F3|*ets|*\u00E9s|*som|*sou|*s\u00F3n|", u"|he estat|has estat|",
        u"|sent;essent|"}},
      {u"glg",
       6,
       u"ser",
       "ser",
       {u"|*son|*es|*\u00E9|*somos|*sodes|*son|", u"|*fun|*fuche|*foi|",
        u"|**s\u00E9|*s*exa|*s*examos|*sede|*s*exan|", u"|ser|seres|ser|sermos|serdes|seren|"}},
      {u"lnc",
       8,
       u"m\u00F2ure",
       "m\xF2ure",
       {u"|m+\u00F2*vi|m+\u00F2*ves|m+\u00F2u|", u"|ai mogut|as mogut|", u"|mo*vent|"}},
      {u"fra",
       3,
       u"venir",
       "venir",
       {u"|vie*ns|vie*ns|vie*nt|venons|venez|vien*nent|",
        u"|suis venu(e)|es venu(e)|est venu(e)|sommes venu(e)s|",
        u"|*v*ins|*v*ins|*v*int|*v*\u00EEnmes|"}},
      {u"swe",
       21,
       u"kalla",
       "kalla",
       {u"|kallar|kallar|kallar|kallar", u"|har kallat|har kallat|", u"|kallade|kallade|kallade|"}},
      {u"nob",
       25,
       u"kaste",
       "kaste",
       {u"|kaster|kaster|kaster|kaster|kaster|kaster|", u"|har kastet|har kastet|",
        u"|kastet|kastet|kastet|"}},
      {u"dan",
       26,
       u"kaste",
       "kaste",
       {u"|kaster|kaster|kaster|", u"|har kastet|har kastet|", u"|kastede|kastede|"}},
      // Old Norse: a strong verb, its past with the stem vowel changed.
      {u"xnno",
       17,
       u"b\u00EDta",
       "b\xEDta",
       {u"|b\u00EDt|b\u00EDtr|b\u00EDtr|b\u00EDtum|b\u00EDti\u00F0|b\u00EDta|",
        u"|b*eit|b*ei+zt|b*eit|b*itum|"}},
      {u"xengo",
       23,
       u"c\u00EBpan",
       "c\xEBpan",
       {u"|c\u0113pe|c\u0113pst;c\u0113ps|c\u0113pe\u00FE|c\u0113pa\u00FE|",
        u"|c\u0113pte|c\u0113ptest|c\u0113pte|"}},
      {u"xdeum",
       27,
       u"g\u00EBben",
       "g\xEB"
       "ben",
       {u"|g*ibe|g*ibest|g*ibet|g\u00EBben|g\u00EBbet|g\u00EBbent|",
        u"|g*ap|g*\u00E6be|g*ap|g*\u00E2ben|"}},
      {u"xswe",
       18,
       u"kalla",
       "kalla",
       {u"|kallar|kallar|kallar|kallom|kallin|kalla|",
        u"|kalla\u00FEe|kalla\u00FEe|kalla\u00FEe|kalla\u00FEom|"}},
      {u"cym", 29, u"canu", "canu", {u"|cana(f)|cani|cana|canwn|", u"|canais|canaist|canodd|"}},
      {u"gle",
       30,
       u"bris",
       "bris",
       {u"|brisim|briseann t\u00FA|briseann s\u00E9|brisimid|", u"|bhris+ m\u00E9|bhris+ t\u00FA|",
        u"|brisfidh m\u00E9|"}},
      {u"nno",
       77,
       u"kaste",
       "kaste",
       {u"|kastar|kastar|kastar|", u"|har kasta|har kasta|", u"|kasta|kasta|"}},
      {u"fao",
       75,
       u"kasta",
       "kasta",
       {u"|kasti|kastar|kastar|kasta|kasta|kasta|",
        u"|kasta\u00F0i|kasta\u00F0i|kasta\u00F0i|kasta\u00F0u|"}},
      // Romanian cells show the language's letters, its compounds their fixed auxiliaries.
      {u"ron",
       5,
       u"lucra",
       "lucra",
       {u"|lucrez|lucrezi|lucreaz\u0103|lucr\u0103m|lucra\u0163i|lucreaz\u0103|",
        u"|am lucrat|ai lucrat|a lucrat|", u"|lucrai|lucra\u015Fi|lucr\u0103|",
        u"|o s\u0103 lucrez|", u"|am s\u0103 fi lucrat|"}},
      // The creoles: a particle in front of the unchanged verb, one form for every person.
      {u"kea",
       32,
       u"papia",
       "papia",
       {u"|papi\u00E1da|papi\u00E1da|", u"|papi\u00E1ba|papi\u00E1ba|"}},
      {u"hat", 33, u"manje", "manje", {u"|ap manje|ap manje|", u"|pral manje|pral manje|"}},
      {u"acf",
       34,
       u"manj\u00E9",
       "manj\xE9",
       {u"|ka manj\u00E9|ka manj\u00E9|", u"|t\u00E9 kay manj\u00E9|"}},
      {u"dacfm", 35, u"manj\u00E9", "manj\xE9", {u"|t\u00E9 ka manj\u00E9|t\u00E9 ka manj\u00E9|"}},
      {u"pap", 36, u"kome", "kome", {u"|tabata kome|tabata kome|", u"|lo kome|"}},
      {u"idb", 37, u"kume", "kume", {u"|j\u00E1 kume se|j\u00E1 kume se|", u"|kume-tu|"}},
      {u"mcm", 38, u"kum\u00ED", "kum\xED", {u"|n\u00E1di kum\u00ED|n\u00E1di kum\u00ED|"}},
      {u"vkp", 39, u"fala", "fala", {u"|j\u00E1 falo|j\u00E1 falo|", u"|falan|"}},
      {u"lou", 40, u"manj\u00E9", "manj\xE9", {u"|ap\u00E9 manj\u00E9|ap\u00E9 manj\u00E9|"}},
      {u"srn", 41, u"nyan", "nyan", {u"|e go nyan|e go nyan|", u"|ben sa nyan|"}},
      {u"jam", 86, u"nyam", "nyam", {u"|ena nyam|ena nyam|"}},
      {u"dlat",
       44,
       u"finire",
       "finire",
       {u"|finesco|finescis|finesce(t)|finimos|finites|finescon(t)|", u"|fin\u00ED(i)|finisti|",
        u"|finiro|finires|finire(t)|fin\u00EDremos|"}},
      // Old Occitan shows its gerund; Rhaeto-Romanic builds its compounds and conditionals itself.
      {u"xlnc",
       55,
       u"cantar",
       "cantar",
       {u"|cant|cantas|canta|cant\u00E1m|cant\u00E1tz|cantan|",
        u"|cant\u00E9s|cant\u00E9sses|cant\u00E9s|", u"|cant\u00E1n|"}},
      {u"roh",
       56,
       u"cantar",
       "cantar",
       {u"|cantel|cantas|canta|cantein|canteis|cantan|", u"|hai cantau|has cantau|",
        u"|cantass|cantasses|cantass|cantassen|cantasses|cantassen|"}},
      {u"deu",
       22,
       u"aufstehen",
       "aufstehen",
       {u"|stehe auf|stehst auf|steht auf|stehen auf|", u"|bin aufgestanden|bist aufgestanden|",
        u"|st*and auf|"}},
      {u"eng",
       20,
       u"take",
       "take",
       {u"|take|take|takes|take|take|take|", u"|t*ook|t*ook|t*ook|", u"|have taken|has taken|"}},
      {u"src",
       12,
       u"essere",
       "essere",
       {u"|*so|*ses|*est|*semus|*sezis|*sunt|", u"|so istadu|ses istadu|",
        u"|appo a essere|as a essere|"}},
      {u"nld",
       24,
       u"werken",
       "werken",
       {u"|werk|werkt|werkt|werken|werken|werken|", u"|werkte|werkte|werkte|werkten|",
        u"|zal werken|zult werken|"}},
      {u"afr",
       67,
       u"werk",
       "werk",
       {u"|werk|werk|werk|werk|werk|werk|", u"|sal gewerk het|sal gewerk het|"}},
      {u"ast",
       16,
       u"tener",
       "tener",
       {u"|ten*go|t*ienes|t*ien|tenemos|ten\u00E9is|t*ienen|", u"|t*uvi|t*uvisti|t*uvo|",
        u"|tuvi ten\u00EDo|tuvisti ten\u00EDo|"}},
      // Turkish builds every tense from its templates; Tamil shows its
      // transcription; Jiwarli inflects by the class its citation ending shows.
      {u"tur",
       31,
       u"gelmek",
       "gelmek",
       {u"|gelirim|gelirsin|gelir|geliriz|gelirsiniz|gelirler|", u"|gelece\u011Fim|geleceksin|",
        u"|geliyor muyum?|geliyor musun?|"}},
      {u"tam",
       50,
       u"padi",
       "padi",
       {u"|pad\u0323ikkiR\u0113\u1E49|pad\u0323ikkiR\u0101y|", u"|pad\u0323ipp\u014Dm|"}},
      {u"mem", 46, u"yatharri", "yatharri", {u"|yatharriartu|yatharrinyja|yatharria|"}, false},
      // Reconstructed and ancient languages: laryngeals with subscript digits, the morpheme
      // boundary shown as a hyphen; Hittite's numbered forms; Etruscan's suffixes without persons.
      {u"xpie",
       97,
       u"bhudh",
       "bhudh",
       {u"|bh+\u00E9udh-mi|bh+\u00E9udh-si|", u"|bhudh-th\u2081\u00E9|"}},
      {u"xhit", 110, u"ep", "ep", {u"|epmi|ep\u0161i|epzi|", u"|epallu|ep|epdu|"}},
      {u"xetr", 91, u"tur", "tur", {u"|tur;tura|turce|turune|", u"|turan|tu+ri|turthas|"}},
      // Tagalog: one form for every person, the first syllable doubled in the present;
      // Albanian: the tenses of its own ending table.
      {u"tgl",
       76,
       u"kumain",
       "kumain",
       {u"|kum\u00E1kain|kum\u00E1kain|kum\u00E1kain|", u"|k\u00E1kain|k\u00E1kain|"}},
      {u"als",
       103,
       u"punoj",
       "punoj",
       {u"|punoj|punon|punon|punojm\u00EB|", u"|punova|punove|punoi|pun+uam|"}},
      // Russian has no tense rows: its page comes from its own template (below).
      {u"rus", 60, u"djelat'", "djelat'", {}},
      // Hindi and Urdu: periphrases of participles and honaa, each tense beside its script twin.
      {u"hin",
       47,
       u"bolnaa",
       "bolnaa",
       {u"|bolt\u0101 h\u016B\u0303|bolt\u0101 hai|bolt\u0101 hai|bolte hai\u0303|bolte ho|bolte "
        u"hai\u0303|",
        u"|\u092C\u094B\u0932\u0924\u093E \u0939\u0942\u0902|\u092C\u094B\u0932\u0924\u093E "
        u"\u0939\u0948|",
        u"|bol\u016B\u0303g\u0101|boleg\u0101|"}},
      {u"urd", 49, u"jaanaa", "jaanaa", {u"|+*gay\u0101 hu\u0101|+*gay\u0101 hu\u0101|"}},
      // Hausa: a marker before the verb, seven persons.
      {u"hau",
       99,
       u"tafi",
       "tafi",
       {u"|n\u0101 tafi|k\u0101;kin tafi|y\u0101;t\u0101 tafi|mun tafi|kun tafi|sun tafi|an "
        u"tafi|"}},
      {u"fin",
       10,
       u"tehd\u00E4",
       "tehd\xE4",
       {u"|*teen|*teet|*tekee|*teemme|*teette|*tekev\u00E4t|", u"|olen tehnyt|olet tehnyt|",
        u"|*tein|*teit|*teki|"}},
      // Swahili: subject prefix, tense marker and the invariable stem.
      {u"swh",
       45,
       u"soma",
       "soma",
       {u"|ninasoma|unasoma|anasoma|tunasoma|mnasoma|wanasoma|", u"|nilisoma|ulisoma|alisoma|"}},
      // Wolof: a conjugated particle beside the invariable stem.
      {u"wol",
       69,
       u"dem",
       "dem",
       {u"|damay dem|dangay dem|dafay dem|da\u00F1uy dem|dangeen dem|de\u00F1uy dem|",
        u"|dama doon dem|danga doon dem|"}},
      // Shona and Lingala: subject prefix, tense marker and stem.
      {u"sna",
       48,
       u"famba",
       "famba",
       {u"|Ndinofamba|unofamba|anofamba|", u"|Ndiri kufamba|uri kufamba|"}},
      {u"lin",
       108,
       u"sala",
       "sala",
       {u"|natosala|otosala|atosala|", u"|nasal\u00ED|osal\u00ED|asal\u00ED|"}},
      // Romany: cited in the third singular; the participle from its own stem.
      {u"rmy", 65, u"kerel", "kerel", {u"|kerav|keres|kerel|keras|keren|keren|", u"|kerdo|"}},
      // Yiddish: a strong verb, present and perfect.
      {u"yih",
       96,
       u"schreibn",
       "schreibn",
       {u"|schreib|schreibst|schreibt|schreibn|", u"|hob geschribn|host geschribn|"}},
      // Seto: a listed -tama verb, present and past.
      {u"dest",
       11,
       u"kasvatama",
       "kasvatama",
       {u"|kasva+da|kasva+dat|kasvatass|kasva+dami|", u"|kasva+di|kasva+dit|kasvat\u00B4|"}},
      // Proto-Norse: eight persons, the unattested dual empty, long vowels with macrons.
      {u"xosc",
       83,
       u"wr\u00EEtan",
       "wr\xEEtan",
       {u"|wr\u012Btu|wr\u012BtiR|wr\u012Bti\u00F0|||wr\u012Btum|", u"|wr*ait|"}},
      // Runic Swedish: six persons, the R-ending's optional letter as two forms.
      {u"xswer",
       87,
       u"kalla",
       "kalla",
       {u"|kallaR;kalla|kallaR|kallaR|kallum|kallin|kalla|",
        u"|kalla\u00FEa|kalla\u00FEiR;kalla\u00FEi|"}},
      // Gothic: eight persons, a reduplicated past and the passive.
      {u"got",
       15,
       u"haitan",
       "haitan",
       {u"|haita|haitis|haiti\u00FE|hait\u00F4s|haitats|", u"|h*a\u00EDhait|",
        u"|haitada|haitaza|haitada|||haitanda|"}},
      // Icelandic: the u-umlaut of the a-class and the perfect with hafa.
      {u"isl",
       28,
       u"kalla",
       "kalla",
       {u"|kalla|kallar|kallar|k+\u00F6llum|kalli\u00F0|kalla|",
        u"|hef kalla\u00F0|hefur kalla\u00F0|"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ansiVerb);
    AutoObject word = WordOf(c.sil, c.verb);
    ASSERT_TRUE(word) << "no language " << NarrowUtf8(c.sil);
    EXPECT_EQ(word.Get("VerbExists").AsBool(), c.listed);
    EXPECT_GT(word.Get("typeid").AsInt32(), 0);
    TMyVerb kernel(ShippedFolder());
    kernel.SetWord(c.id, 0, c.ansiVerb);
    EXPECT_EQ(word.Get("TensesRaw").AsString(), kernel.GetTensesRaw());
    const std::u16string cells = FormCells(word);
    for (const std::u16string& run : c.runs)
      EXPECT_NE(cells.find(run), std::u16string::npos) << NarrowUtf8(run);
  }
}

// Russian's page shows the imperfective and the perfective column, each form
// in Cyrillic with its stress mark and in the Latin transcription.
TEST_F(OtherLanguageTest, RussianPageShowsBothAspects) {
  AutoObject word = WordOf(u"rus", u"djelat'");
  ASSERT_TRUE(word);
  EXPECT_TRUE(word.Get("pageexist").AsBool());
  const std::u16string page = word.Get("page").AsString();
  for (const std::u16string text :
       {u"\u0434\u0435\u0301\u043B\u0430\u044E", u"\u0441\u0434\u0435\u0301\u043B\u0430\u044E",
        u"dje\u00B4laju",
        u"\u0431\u0443\u0301\u0434\u0443 \u0434\u0435\u0301\u043B\u0430\u0442\u044C"})
    EXPECT_NE(page.find(text), std::u16string::npos) << NarrowUtf8(text);
}

// Italian's page comes from the template made from its layout, with its
// Italian headings and a table per tense.
TEST_F(OtherLanguageTest, ItalianPageHasItsOwnHeadings) {
  AutoObject word = WordOf(u"itn", u"essere");
  ASSERT_TRUE(word);
  EXPECT_TRUE(word.Get("pageexist").AsBool());
  TMyVerb kernel(ShippedFolder());
  kernel.SetWord(4, 0, "essere");
  const std::u16string page = word.Get("page").AsString();
  EXPECT_EQ(page, kernel.GetPage());
  for (const std::u16string text : {u"<h2>Modi indefiniti</h2>", u"<h3>Passato prossimo</h3>",
                                    u"<h2>Congiuntivo</h2>", u">sono stato<", u">saremmo stati<"})
    EXPECT_NE(page.find(text), std::u16string::npos) << NarrowUtf8(text);
  EXPECT_EQ(page.find(u"conjugue"), std::u16string::npos);
}

// Latin amo through the same objects: the forms in the Latin orthography,
// long vowels with macrons and the stress mark as an acute accent.
TEST_F(ActiveWordTest, LatinAmoShowsLongVowelsAndStress) {
  const int index = languages_.Get("GetIndex", std::u16string(u"lat")).AsInt32();
  ASSERT_GE(index, 0);
  AutoObject word = languages_.Obj("Item", index).Obj("ActiveWord");
  word.Put("Name", std::u16string(u"amo"));
  EXPECT_TRUE(word.Get("VerbExists").AsBool());
  TMyVerb kernel(ShippedFolder());
  kernel.SetWord(9, 0, "amo");
  EXPECT_EQ(word.Get("TensesRaw").AsString(), kernel.GetTensesRaw());
  const std::u16string cells = FormCells(word);
  EXPECT_NE(cells.find(u"|am\u0101\u0301mus|"), std::u16string::npos) << NarrowUtf8(cells);
  EXPECT_NE(cells.find(u"|am\u0101\u0301tus sum|"), std::u16string::npos) << NarrowUtf8(cells);
  word.Put("Name", std::u16string(u"hortor"));
  EXPECT_TRUE(word.Get("VerbExists").AsBool());
}

// Portuguese falar: every row of the Portuguese layout is on the page with the
// tenses the layout lists, the pluperfect (9|19) and the inflected infinitive
// (18|28) included; only code 32, a second participle Portuguese lacks,
// never fills.
TEST_F(OtherLanguageTest, PortugueseFalarFillsEveryRowOfItsLayout) {
  AutoObject word = WordOf(u"por", u"falar");
  ASSERT_TRUE(word);
  const std::u16string raw = word.Get("TensesRaw").AsString();

  // The codes of every group of the layout, 32 left out, against the rows.
  const Text layout = TTenseNames().GetLayout(2);
  ASSERT_FALSE(layout.empty());
  std::u16string expected;
  int level = 0;
  for (int i = 1; i <= CountSlashItems(layout); ++i) {
    Text item = GetSlashItem(layout, i);
    while (!item.empty() && (item[0] == '+' || item[0] == '-')) {
      level += item[0] == '+' ? 1 : -1;
      item.erase(0, 1);
    }
    Text codes;
    const bool group = GetBracketed(item, "(", ")", codes);
    const Text label = group ? LeftStr(item, Pos('(', item) - 1) : item;
    Text filled;
    int count = 0;
    for (int k = 0; group && !FieldOf(k, "|", codes).empty(); ++k) {
      const Text code = FieldOf(k, "|", codes);
      if (code == "32") continue;
      filled += code + "|";
      ++count;
    }
    const Text row =
        IntToStr(level) + "\t" + label + "\t" + IntToStr(count) + (group ? "\t" + filled : Text());
    expected += AnsiToUnicode(kAnsiCodePageIndex, row + "\r\n");
  }
  EXPECT_NE(raw.find(u"Pluperfect\t2\t9|19|"), std::u16string::npos) << NarrowUtf8(raw);
  EXPECT_NE(raw.find(u"Inflected infinitive\t2\t18|28|"), std::u16string::npos) << NarrowUtf8(raw);
  EXPECT_EQ(NarrowUtf8(raw), NarrowUtf8(expected));
}

// Catalan and French share a layout: nominal forms with the gerund at code
// 23, every simple tense beside its compound; a verb with every tense keeps
// every code it names.
TEST_F(OtherLanguageTest, CatalanAndFrenchLayoutsKeepEveryTenseTheyName) {
  const std::vector<std::u16string> expected = {u"0\tNominal forms\t5\t20|30|23|32|22|",
                                                u"0\tIndicative\t0",
                                                u"1\tPresent\t2\t0|10|",
                                                u"1\tPast\t2\t2|12|",
                                                u"1\tPreterite\t2\t4|14|",
                                                u"1\tFuture\t2\t5|15|",
                                                u"0\tSubjunctive\t0",
                                                u"1\tPresent\t2\t1|11|",
                                                u"1\tPast\t2\t3|13|",
                                                u"0\tConditional\t2\t7|17|",
                                                u"0\tImperative\t1\t8|"};
  for (const auto& [sil, verb] : {std::pair{u"cat", u"cantar"}, std::pair{u"fra", u"venir"}}) {
    AutoObject word = WordOf(sil, verb);
    ASSERT_TRUE(word) << NarrowUtf8(sil);
    EXPECT_EQ(Lines(word.Get("TensesRaw").AsString()), expected) << NarrowUtf8(sil);
  }
}

// Galician ser: the page follows the Galician layout (no compound tenses, the
// inflected infinitive last), every group keeping the tenses the module builds.
TEST_F(OtherLanguageTest, GalicianSerFollowsItsLayout) {
  AutoObject word = WordOf(u"glg", u"ser");
  ASSERT_TRUE(word);
  const std::vector<std::u16string> layout = {u"Nominal forms\t20|21|22|",
                                              u"Indicative\t",
                                              u"Present\t0|",
                                              u"Past\t2|",
                                              u"Preterite\t4|",
                                              u"Future\t5|",
                                              u"Pluperfect\t9|",
                                              u"Subjunctive\t",
                                              u"Present\t1|",
                                              u"Past\t3|",
                                              u"Future\t6|",
                                              u"Conditional\t7|",
                                              u"Imperative\t8|",
                                              u"Inflected infinitive\t18|"};
  AutoObject rows = word.Obj("TenseNames");
  ASSERT_EQ(rows.Get("Count").AsInt32(), static_cast<int>(layout.size()));
  for (int i = 0; i < rows.Get("Count").AsInt32(); ++i) {
    AutoObject row = rows.Obj("Item", i);
    EXPECT_EQ(row.Get("Name").AsString() + u"\t" + row.Get("Inflections").AsString(), layout[i]);
  }
}

}  // namespace
}  // namespace tamlor
