#include "kernel/engine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "fake_language_module.h"
#include "kernel/endings.h"
#include "kernel/language_options.h"
#include "kernel/module_toolkit.h"
#include "kernel/request_memo.h"
#include "languages/germanic/afrikaans/taiv_afr.h"
#include "languages/other/albanian/taiv_alb.h"
#include "languages/other/hindi/taiv_hin.h"
#include "languages/romance/portuguese/options.h"
#include "languages/romance/spanish/options.h"

namespace tamlor {
namespace {

using testing_fake::ClearLog;
using testing_fake::FakeModules;
using testing_fake::RoutineCalls;
using testing_fake::State;
using testing_fake::Verb;

class Taivuta : public ::testing::Test {
 protected:
  void SetUp() override { ResetOptionsToDefaults(); }
  void TearDown() override { ResetOptionsToDefaults(); }
};

// The first routine call a tense code makes, or "" when it calls none.
std::string FirstCall(int lang, int code, Text* forms = nullptr) {
  ClearLog();
  uint8_t found = 0;
  Text f = GetTenseForms(lang, code, "verb", false, found);
  if (forms) *forms = f;
  auto calls = RoutineCalls();
  return calls.empty() ? "" : calls.front();
}

TEST_F(Taivuta, TenseCodeMapSendsEachCodeToItsSlotWithTheLanguageExceptions) {
  FakeModules fake({1, 2, 3, 5, 9, 10, 11, 20, 31, 47, 56, 83, 103, 110});
  struct Case {
    int lang, code;
    const char* call;  // "" when the code yields nothing for the language
  };
  const std::vector<Case> cases = {
      {3, 0, "Present M0 C0 V0 a0 verb"},
      {3, 1, "Present M1 C0 V0 a0 verb"},
      {3, 3, "PreteriteStemTenses M1 C0 V0 a0 verb"},
      {3, 4, "PreteriteStemTenses M0 C0 V1 a0 verb"},
      {10, 4, "Conditional M1 C0 V0 a0 verb"},
      {3, 5, "FutureAndConditional M0 C0 V1 a0 verb"},
      {3, 7, "FutureAndConditional M0 C0 V0 a0 verb"},
      {10, 9, "Imperative M1 C0 V0 a0 verb"},
      {9, 9, "Pluperfect M0 C0 V0 a0 verb"},
      {1, 18, "Imperative M1 C0 V0 a0 verb"},
      {2, 18, "InflectedInfinitive M0 C0 V0 a0 verb"},
      {3, 18, ""},
      {9, 19, "Pluperfect M0 C1 V0 a0 verb"},
      {10, 19, "Infinitives M1 C0 V0 a0 verb"},
      {83, 19, "Imperative M0 C1 V0 a0 verb"},
      {1, 19, ""},
      {3, 20, "Infinitive M0 C0 V0 a0 verb"},
      {10, 22, "Participle M0 C0 V0 a1 verb"},
      {3, 23, "SecondParticiple M0 C0 V0 a0 verb"},
      {9, 24, "Preterite M1 C0 V0 a0 verb"},
      {10, 24, "Participle M0 C1 V0 a2 verb"},  // the compound imperative's participle comes first
      {3, 24, ""},
      {1, 25, "PreteriteStemTenses M1 C0 V0 a0 verb"},
      {9, 26, "Preterite M1 C1 V0 a0 verb"},
      {9, 28, "Imperative M0 C1 V0 a0 verb"},
      {3, 29, ""},
      {11, 29, "NominalForms M0 C0 V0 a0 verb"},
      {83, 32, "Participle M0 C1 V0 a0 verb"},
      {83, 33, "SecondParticiple M0 C1 V0 a0 verb"},
      {9, 40, "Infinitive M0 C0 V0 a0 verb"},
      {20, 49, ""},
      {3, 33, ""},
      {9, 41, ""},  // Latin answers only 40 of the codes above 32
      {9, 244, ""},
      {9, 245, ""},
      {31, 245, ""},
      {3, 1000, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FirstCall(c.lang, c.code), c.call) << c.lang << " code " << c.code;
}

TEST_F(Taivuta, FinnishParticiplesAndTemporaryOptionsOfTheCodeMap) {
  FakeModules fake({1, 10});
  ClearLog();
  uint8_t found = 0;
  Text forms = GetTenseForms(10, 22, "verb", false, found);
  EXPECT_EQ(forms, "verb-pp/verb-pp/verb-pp/verb-pp/verb-pp/verb-pp/");
  EXPECT_EQ(RoutineCalls(), (std::vector<std::string>{
                                "Participle M0 C0 V0 a1 verb", "Participle M0 C0 V0 a2 verb",
                                "Participle M0 C0 V0 a3 verb", "Participle M1 C0 V0 a1 verb",
                                "Participle M1 C0 V0 a2 verb", "Participle M1 C0 V0 a3 verb"}));

  // Spanish 25 to 28 put the imperfect-subjunctive option for the call only,
  // even when the routine throws.
  SpanishOptions().imperfectSubjunctive = 1;
  static uint8_t seen = 99;
  FakeModule m = RegisteredModule(1);
  m.Set("PreteriteStemTenses", [](const TVerbRecord&, int) -> Text {
    seen = SpanishOptions().imperfectSubjunctive;
    throw std::runtime_error("routine failed");
  });
  ScopedModule swap(1, m);
  EXPECT_EQ(GetTenseFormsSafe(1, 26, "verb", false), "");
  EXPECT_EQ(seen, 3);
  EXPECT_EQ(SpanishOptions().imperfectSubjunctive, 1);
  EXPECT_THROW(GetTenseForms(1, 25, "verb", false, found), std::runtime_error);
  EXPECT_EQ(seen, 0);
  EXPECT_EQ(SpanishOptions().imperfectSubjunctive, 1);
}

// Several codes of one verb at once give what GetTenseForms gives code by
// code, with the verb analysed once: for every code of several languages'
// maps, with and without pronouns, for a word that is no verb, and when a
// routine changes an option or fails half way.
TEST_F(Taivuta, ForEachTenseFormsGivesWhatGetTenseFormsGivesCodeByCode) {
  FakeModules fake({1, 2, 3, 9, 10, 83});
  State().forms["Present"] =
      "a;\xBD"
      "b/c/d/e/f/g/";
  std::vector<int> codes;
  for (int code = -1; code <= 40; ++code) codes.push_back(code);
  auto codeByCode = [&](int lang, const Text& verb, bool pronouns, std::span<const int> which) {
    std::vector<std::string> out;
    uint8_t found = 0;
    for (const int code : which) {
      const Text forms = GetTenseForms(lang, code, verb, false, found);
      const Text column = pronouns ? GetTenseForms(lang, code, verb, true, found) : Text();
      out.push_back(std::to_string(code) + "|" + forms + "|" + column + "|" +
                    std::to_string(found) + "|" + std::to_string(CurrentLanguage));
    }
    return out;
  };
  auto atOnce = [&](int lang, const Text& verb, bool pronouns, std::span<const int> which) {
    std::vector<std::string> out;
    uint8_t found = 0;
    ForEachTenseForms(
        lang, which, verb, pronouns, found, [&](int code, const Text& forms, const Text& column) {
          out.push_back(std::to_string(code) + "|" + forms + "|" + column + "|" +
                        std::to_string(found) + "|" + std::to_string(CurrentLanguage));
        });
    return out;
  };
  for (const int lang : {1, 2, 3, 9, 10, 83})
    for (const char* verb : {"verb", "xverb"})
      for (const bool pronouns : {false, true}) {
        SCOPED_TRACE(std::to_string(lang) + " " + verb + (pronouns ? " with pronouns" : ""));
        ClearLog();
        const std::vector<std::string> expected = codeByCode(lang, verb, pronouns, codes);
        const std::vector<std::string> expectedCalls = RoutineCalls();
        ClearLog();
        EXPECT_EQ(atOnce(lang, verb, pronouns, codes), expected);
        // The same routines with the same flags, each once per code.
        if (!pronouns) {
          EXPECT_EQ(RoutineCalls(), expectedCalls);
        }
        int analyses = 0;
        for (const std::string& line : State().log)
          analyses += line == std::string("analyse ") + verb ? 1 : 0;
        EXPECT_EQ(analyses, 1);
      }

  // A routine that sets an option for good: the codes after it are built
  // with the option as it is then.
  FakeModule m = RegisteredModule(3);
  m.Set("PreteriteStemTenses", [](const TVerbRecord&, int) -> Text {
    AllLanguagesOptions().showArchaic = 0;
    return "p/";
  });
  {
    ScopedModule swap(3, m);
    const std::vector<int> some = {0, 3, 1, 10};
    const std::vector<std::string> got = atOnce(3, "verb", false, some);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0],
              "0|a;\xBD"
              "b/c/d/e/f/g/||1|3");
    EXPECT_EQ(got[2], "1|a/c/d/e/f/g/||1|3");
    ResetOptionsToDefaults();
  }

  // A routine that fails: the codes before it are handed over, the failure passes.
  m.Set("PreteriteStemTenses",
        [](const TVerbRecord&, int) -> Text { throw std::runtime_error("routine failed"); });
  ScopedModule swap(3, m);
  std::vector<int> handed;
  uint8_t found = 0;
  const std::vector<int> some = {0, 1, 3, 7};
  EXPECT_THROW(
      ForEachTenseForms(3, some, "verb", false, found,
                        [&](int code, const Text&, const Text&) { handed.push_back(code); }),
      std::runtime_error);
  EXPECT_EQ(handed, (std::vector<int>{0, 1}));
}

TEST_F(Taivuta, RequestScopeRemembersUntilWhatTheFormsDependOnChanges) {
  FakeModules fake({3});
  State().forms["Present"] =
      "a;\xBD"
      "b/c/d/e/f/g/";
  uint8_t found = 0;
  auto analyses = [] {
    int n = 0;
    for (const std::string& line : State().log) n += line.rfind("analyse ", 0) == 0 ? 1 : 0;
    return n;
  };
  const Text pronouns = GetTenseForms(3, 0, "verb", true, found);
  ASSERT_EQ(CountSlashItems(pronouns), 6);
  {
    RequestScope scope;
    ClearLog();
    EXPECT_EQ(GetTenseForms(3, 0, "verb", false, found),
              "a;\xBD"
              "b/c/d/e/f/g/");
    EXPECT_EQ(GetTenseForms(3, 0, "verb", true, found), pronouns);
    EXPECT_EQ(GetTenseForms(3, 0, "verb", false, found),
              "a;\xBD"
              "b/c/d/e/f/g/");
    EXPECT_EQ(GetTenseForms(3, 1, "verb", false, found),
              "a;\xBD"
              "b/c/d/e/f/g/");
    EXPECT_EQ(AnalyseVerb(3, "verb"), 7);
    // One analysis, one routine call per code.
    EXPECT_EQ(analyses(), 1);
    EXPECT_EQ(RoutineCalls(),
              (std::vector<std::string>{"Present M0 C0 V0 a0 verb", "Present M1 C0 V0 a0 verb"}));

    // An option set between two calls gives the new forms.
    AllLanguagesOptions().showArchaic = 0;
    EXPECT_EQ(GetTenseForms(3, 0, "verb", false, found), "a/c/d/e/f/g/");
    // So does a module registered: the new one answers.
    FakeModule other = RegisteredModule(3);
    other.Set("Present", [](const TVerbRecord&, int) -> Text { return "other/"; });
    {
      ScopedModule swap(3, other);
      EXPECT_EQ(GetTenseForms(3, 0, "verb", false, found), "other/");
    }
    EXPECT_EQ(GetTenseForms(3, 0, "verb", false, found), "a/c/d/e/f/g/");
    // Another word is analysed afresh.
    ClearLog();
    EXPECT_EQ(GetTenseForms(3, 0, "xverb", false, found), "");
    EXPECT_EQ(analyses(), 1);
  }
  // Outside a scope every call works from scratch.
  ClearLog();
  GetTenseForms(3, 0, "verb", false, found);
  GetTenseForms(3, 0, "verb", false, found);
  EXPECT_EQ(analyses(), 2);
  EXPECT_EQ(RoutineCalls().size(), 2u);
}

// What a module keeps for one request goes with the entry points' memory of
// the verb: another record, an option set between two calls, another verb
// or the end of the scope finds nothing kept.
TEST_F(Taivuta, RequestMemoKeepsWorkForOneRequestOnly) {
  FakeModules fake({3});
  RequestMemo<Text> memo;
  uint8_t found = 0;
  TVerbRecord rec;
  rec.SetStem("stem");
  rec.LanguageId = 3;
  memo.Keep(rec, "outside");
  EXPECT_EQ(memo.Find(rec), nullptr);  // nothing is kept outside a scope
  RequestScope scope;
  GetTenseForms(3, 0, "verb", false, found);
  EXPECT_EQ(memo.Keep(rec, "kept"), "kept");
  ASSERT_NE(memo.Find(rec), nullptr);
  EXPECT_EQ(*memo.Find(rec), "kept");
  TVerbRecord otherMood = rec;  // the moods share what is kept
  otherMood.Mood = 1;
  otherMood.TenseVariant = 1;
  EXPECT_NE(memo.Find(otherMood), nullptr);
  for (auto change :
       {+[](TVerbRecord& r) { r.Compound = 1; }, +[](TVerbRecord& r) { r.Stem += "x"; },
        +[](TVerbRecord& r) { r.Rule = "1a"; }, +[](TVerbRecord& r) { r.Model = 9; }}) {
    TVerbRecord other = rec;
    change(other);
    EXPECT_EQ(memo.Find(other), nullptr);
  }
  GetTenseForms(3, 1, "verb", false, found);  // the same verb: still kept
  EXPECT_NE(memo.Find(rec), nullptr);
  AllLanguagesOptions().showArchaic = 0;
  GetTenseForms(3, 0, "verb", false, found);
  EXPECT_EQ(memo.Find(rec), nullptr);
  memo.Keep(rec, "kept");
  GetTenseForms(3, 0, "xverb", false, found);
  EXPECT_EQ(memo.Find(rec), nullptr);
}

TEST_F(Taivuta, AnalysisCutsLongVerbsAndIgnoresLanguagesWithoutModule) {
  FakeModules fake({1, 13, 108});  // 13 is registered, but it is no module's id
  const Text longVerb(35, 'a');
  uint8_t found = 9;
  EXPECT_NE(GetTenseForms(1, 0, longVerb, false, found), "");
  EXPECT_EQ(State().log.front(), "analyse " + Text(30, 'a'));
  EXPECT_EQ(found, 1);
  EXPECT_EQ(CurrentLanguage, 1);
  EXPECT_EQ(AnalyseVerb(1, longVerb), 7);

  // Not a verb, an empty verb, a language without module, a language whose
  // module is not registered, an id out of range.
  EXPECT_EQ(GetTenseForms(1, 0, "xyz", false, found), "");
  EXPECT_EQ(found, 0);
  EXPECT_EQ(GetTenseForms(1, 0, "", false, found), "");
  ClearLog();
  EXPECT_EQ(GetTenseForms(13, 0, "verb", false, found), "");
  EXPECT_EQ(AnalyseVerb(13, "verb"), 0);
  EXPECT_EQ(CurrentLanguage, 13);
  EXPECT_TRUE(State().log.empty());
  ScopedModule none108(108, FakeModule{});
  EXPECT_EQ(GetTenseForms(108, 0, "verb", false, found), "");
  EXPECT_EQ(found, 0);
  EXPECT_EQ(AnalyseVerb(120, "verb"), 0);
  EXPECT_EQ(AnalyseVerb(257, "verb"), 0);  // not taken as id 1
  EXPECT_EQ(GetTenseForms(-1, 0, "verb", false, found), "");
}

// Words no verb can be are refused at every entry point, before any module
// sees them; words up to 255 characters are taken and cut as before.
TEST_F(Taivuta, EntryPointsRefuseWordsNoVerbCanBe) {
  FakeModules fake({1});
  const Text bad[] = {"a/b/ar",
                      "*+_ar",
                      "habl;ar",
                      "_ar",
                      "+ar",
                      "\xBD"
                      "ar",
                      "\\\\ar",
                      Text("ha\0blar", 7),
                      "hab\x7F"
                      "lar",
                      "ha\nblar",
                      Text(256, 'a')};
  for (const Text& word : bad) {
    ClearLog();
    uint8_t found = 0;
    EXPECT_THROW(GetTenseForms(1, 0, word, false, found), std::invalid_argument) << word;
    EXPECT_THROW(AnalyseVerb(1, word), std::invalid_argument) << word;
    EXPECT_THROW(GetExtraInfoNumber(1, word), std::invalid_argument) << word;
    EXPECT_EQ(GetTenseFormsSafe(1, 0, word, false), "") << word;
    EXPECT_TRUE(State().log.empty()) << word;
  }
  try {
    CheckVerbWord("a/b");
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(),
                 "the word holds \"/\", which separates or marks forms and is in no verb");
  }
  EXPECT_NO_THROW(CheckVerbWord(Text(255, 'a')));
  EXPECT_NO_THROW(CheckVerbWord("\\pisat'"));  // one backslash is a letter of some transcriptions
  EXPECT_EQ(AnalyseVerb(1, Text(255, 'a')), 7);
}

TEST_F(Taivuta, ExtraInfoNumberComesFromTheVerbsOwnRule) {
  FakeModules fake({1, 14});
  State().verbs["hablar"] = Verb("habl", 7, 0, "1c2/F12/x");
  State().verbs["comer"] = Verb("com", 7, 0, "1c2");
  EXPECT_EQ(GetExtraInfoNumber(1, "hablar"), 12);
  EXPECT_EQ(GetExtraInfoNumber(1, "comer"), 0);
  EXPECT_EQ(GetExtraInfoNumber(1, "xyz"), 0);
  TVerbRecord rec;
  rec.LanguageId = 1;
  EXPECT_EQ(AnalyseVerbForLanguage("hablar", rec), 12);
  EXPECT_EQ(rec.ExtraInfoNumber, 12);
  // Without the accepted-language check, but still only for module ids.
  EXPECT_EQ(GetExtraInfoNumber(14, "hablar"), 0);
}

TEST_F(Taivuta, OwnTenseFormsModulesTakeOverWholeCalls) {
  FakeModules fake({19, 60});
  for (int lang : {19, 60}) {
    ClearLog();
    uint8_t found = 0;
    EXPECT_EQ(GetTenseForms(lang, 5, "verb", true, found), "own/");
    EXPECT_EQ(found, 1);
    EXPECT_EQ(State().log,
              (std::vector<std::string>{"GetTenseForms verb 5 p"}));  // no analysis here
  }
  ScopedModule none60(60, FakeModule{});
  uint8_t found = 1;
  EXPECT_EQ(GetTenseForms(60, 5, "verb", false, found), "");
  EXPECT_EQ(found, 0);
}

TEST_F(Taivuta, BothAuxiliariesGiveTwoAlternativesPerPerson) {
  FakeModules fake({3});
  State().verbs["aller"] = Verb("all", 7, 3);
  State().verbs["avoir"] = Verb("av", 1);
  State().verbs["\xEAtre"] = Verb("\xE9t", 2);
  uint8_t found = 0;
  const Text forms = GetTenseForms(3, 10, "aller", false, found);
  EXPECT_EQ(GetSlashItem(forms, 1), "av1 all-pp;\xE9t1 all-pp(e)");
  EXPECT_EQ(GetSlashItem(forms, 5), "av5 all-pp;\xE9t5 all-pp(e)(s)");
  EXPECT_EQ(CountSlashItems(forms), 6);

  // One auxiliary: one form per person.
  State().verbs["aimer"] = Verb("aim", 7, 1);
  EXPECT_EQ(GetSlashItem(GetTenseForms(3, 10, "aimer", false, found), 2), "av2 aim-pp");
}

TEST_F(Taivuta, CompoundStepsRunInOrder) {
  FakeModules fake({1, 3});
  State().verbs["haber"] = Verb("hab");
  uint8_t found = 0;
  // Spanish compound future: participle of the verb, then the auxiliary
  // analysed and conjugated with TenseVariant 1, then joined.
  ClearLog();
  Text forms = GetTenseForms(1, 15, "hablar", false, found);
  EXPECT_EQ(State().log,
            (std::vector<std::string>{"analyse hablar", "Participle M0 C1 V0 a0 hablar",
                                      "analyse haber", "FutureAndConditional M0 C1 V1 a0 hab"}));
  EXPECT_EQ(GetSlashItem(forms, 3), "hab3 hablar-pp");

  // French compound future with both auxiliaries: the cell's routine on the
  // verb first, then the second auxiliary's forms, then the first's.
  State().verbs["aller"] = Verb("all", 7, 3);
  ClearLog();
  forms = GetTenseForms(3, 15, "aller", false, found);
  EXPECT_EQ(State().log,
            (std::vector<std::string>{"analyse aller", "FutureAndConditional M0 C1 V1 a0 all",
                                      "Participle M0 C1 V1 a0 all", "analyse \xEAtre",
                                      "FutureAndConditional M0 C1 V1 a0 \xEAtre", "analyse avoir",
                                      "FutureAndConditional M0 C1 V1 a0 avoir"}));
  EXPECT_EQ(GetSlashItem(forms, 1), "avoir1 all-pp;\xEAtre1 all-pp(e)");

  // Compound conditional with Mood 1 keeps the auxiliary's own forms.
  TVerbRecord rec;
  rec.LanguageId = 1;
  AnalyseVerbForLanguage("hablar", rec);
  rec.Compound = 1;
  rec.Mood = 1;
  EXPECT_EQ(BuildConditional(rec), "");  // "m": the simple call is empty, nothing to join
}

TEST_F(Taivuta, LoadAuxiliaryPicksTheLanguagesAuxiliary) {
  FakeModules fake({2, 3, 4, 9, 21});
  struct Case {
    int lang;
    uint8_t auxiliary;
    uint8_t ter;
    const char* stem;  // the stem after loading
    uint8_t subClass;
  };
  const std::vector<Case> cases = {
      {3, 0, 0, "avoir", 5}, {3, 1, 0, "avoir", 5},  {3, 2, 0, "\xEAtre", 5},
      {3, 3, 0, "avoir", 5}, {4, 2, 0, "essere", 0}, {2, 0, 0, "haver", 0},
      {2, 0, 1, "ter", 0},   {21, 0, 0, "ha", 0},    {9, 0, 0, "verb", 5},
  };
  for (const Case& c : cases) {
    PortugueseOptions().auxiliaryTer = c.ter;
    TVerbRecord rec;
    rec.LanguageId = static_cast<uint8_t>(c.lang);
    rec.SetStem("verb");
    rec.Auxiliary = c.auxiliary;
    rec.SubClass = 5;
    rec.Reflexive = 1;
    LoadAuxiliary(rec);
    EXPECT_EQ(rec.Stem, c.stem) << c.lang << "/" << int(c.auxiliary);
    EXPECT_EQ(rec.SubClass, c.subClass) << c.lang;
    EXPECT_EQ(rec.Reflexive, 1) << c.lang;
  }
  EXPECT_EQ(AuxiliaryEntry(25), "ha/v\xE6re/");
  EXPECT_EQ(AuxiliaryEntry(9), "");
}

TEST(MergeFormLists, JoinsPersonByPersonOnlyWhenTheCountsAgree) {
  struct Case {
    const char *first, *second, *merged;
  };
  const std::vector<Case> cases = {
      {"a/b/", "c/d/", "a;c/b;d/"}, {"a/b/", "c/", "a/b/"}, {"", "", ""}, {"a/", "", "a/"},
      {"/b/", "c//", ";c/b;/"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MergeFormLists(c.first, c.second), c.merged) << c.first << "+" << c.second;
}

TEST_F(Taivuta, PronounColumns) {
  TVerbRecord es;
  es.LanguageId = 1;
  const Text six = "a/b/c/d/e/f/";
  const Text tu = GetPronoun(1, false, 2);
  ASSERT_FALSE(tu.empty());
  EXPECT_EQ(BuildPronouns(es, 8, six),
            "/(" + tu + ")/(" + GetPronoun(1, false, 3) + ")/(" + GetPronoun(1, false, 4) + ")/(" +
                GetPronoun(1, false, 5) + ")/(" + GetPronoun(1, false, 6) + ")/");
  EXPECT_EQ(BuildPronouns(es, 18, six), "/no /no /no /no /no /");
  SpanishOptions().showPronoun = 1;
  SpanishOptions().voseo = 1;
  EXPECT_EQ(GetSlashItem(BuildPronouns(es, 0, six), 2), "vos");
  es.Reflexive = 1;
  EXPECT_EQ(GetSlashItem(BuildPronouns(es, 0, six), 2), GetPronoun(1, true, 2));
  EXPECT_EQ(GetSlashItem(BuildPronouns(es, 18, six), 2), "no " + GetPronoun(1, true, 2));
  SpanishOptions().showPronoun = 0;
  EXPECT_EQ(BuildPronouns(es, 0, six), "//////");

  TVerbRecord fr;
  fr.LanguageId = 3;
  fr.Model = 7;
  const Text je = GetPronoun(3, false, 1);
  EXPECT_EQ(GetSlashItem(BuildPronouns(fr, 0, "*aime/aimes/"), 1), "j'");
  EXPECT_EQ(GetSlashItem(BuildPronouns(fr, 0, "\xE9tais/"), 1), "j'");
  EXPECT_EQ(GetSlashItem(BuildPronouns(fr, 0, "hais/"), 1), "j'");
  EXPECT_EQ(GetSlashItem(BuildPronouns(fr, 10, "hais/"), 1), je);
  EXPECT_EQ(GetSlashItem(BuildPronouns(fr, 9, "aime/"), 1), je);
  EXPECT_EQ(GetSlashItem(BuildPronouns(fr, 0, "donne/"), 1), je);
  fr.Model = 33;
  EXPECT_EQ(GetSlashItem(BuildPronouns(fr, 0, "hais/"), 1), je);
  EXPECT_EQ(BuildPronouns(fr, 0, ""), "");
  EXPECT_EQ(BuildPronouns(fr, 20, "donner/"), "/");

  // Finnish: persons 3 and 6 of the compound imperative in brackets; the
  // seven items of code 27 get seven empty items.
  TVerbRecord fi;
  fi.LanguageId = 10;
  EXPECT_EQ(BuildPronouns(fi, 24, six),
            "//(" + GetPronoun(10, false, 3) + ")///(" + GetPronoun(10, false, 6) + ")/");
  EXPECT_EQ(BuildPronouns(fi, 27, "a/b/c/d/e/f/g/"), "///////");
  // More items than person slots: the extra items get empty pronouns.
  TVerbRecord got;
  got.LanguageId = 15;
  EXPECT_EQ(CountSlashItems(BuildPronouns(got, 0, "1/2/3/4/5/6/7/8/9/10/")), 10);
}

TEST_F(Taivuta, PronounColumnsUseTheLanguagesOwnRoutines) {
  TVerbRecord hi;
  hi.LanguageId = 47;
  EXPECT_EQ(BuildPronouns(hi, 101, "a/\\\\/c/"),
            Taiv_hin::ToScript(GetPronoun(47, false, 1)) + "//" +
                Taiv_hin::ToScript(GetPronoun(47, false, 3)) + "/");
  TVerbRecord af;
  af.LanguageId = 67;
  EXPECT_EQ(BuildPronouns(af, 30, "a/b/"),
            Taiv_afr::PrincipalPartLabel(1) + "/" + Taiv_afr::PrincipalPartLabel(2) + "/");
  EXPECT_NE(Taiv_afr::PrincipalPartLabel(1), "");
  TVerbRecord sq;
  sq.LanguageId = 103;
  EXPECT_EQ(BuildPronouns(sq, 5, "a/b/"), Taiv_alb::Pronoun(1) + "/" + Taiv_alb::Pronoun(2) + "/");
  const Text column = BuildPronouns(sq, 11, "a/b/c/d/e/f/");
  EXPECT_EQ(GetSlashItem(column, 2), "(" + Taiv_alb::Pronoun(2) + ")");
  EXPECT_EQ(GetSlashItem(column, 5), "(" + Taiv_alb::Pronoun(5) + ")");
  EXPECT_EQ(GetSlashItem(column, 1), GetPronoun(103, false, 1));
}

}  // namespace
}  // namespace tamlor
