// The dispatch table through the slot dispatchers, with the fake module
// recording which routine each cell calls and with which flags.
#include "kernel/dispatch_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fake_language_module.h"
#include "kernel/engine.h"
#include "kernel/language_options.h"
#include "kernel/module_toolkit.h"
#include "languages/germanic/swedish/options.h"
#include "languages/romance/portuguese/options.h"

namespace tamlor {
namespace {

using testing_fake::ClearLog;
using testing_fake::FakeModules;
using testing_fake::RoutineCalls;
using testing_fake::State;
using testing_fake::Verb;

// Options are shared by the whole process, so they are reset on both sides of each test. This
// keeps showArchaic, subjunctive or auxiliaryTer, which the bodies below set, from leaking into
// the next test.
class DispatchTable : public ::testing::Test {
 protected:
  void SetUp() override { ResetOptionsToDefaults(); }
  void TearDown() override { ResetOptionsToDefaults(); }
};

using SlotFn = std::function<Text(TVerbRecord)>;

// The slot builders are called directly here, so the record's LanguageId and the global
// CurrentLanguage are set by hand, to the same language, before the verb is analysed. lang must
// fit in a byte, since the cast cuts it.
TVerbRecord Analysed(int lang, const Text& verb) {
  TVerbRecord rec;
  rec.LanguageId = static_cast<uint8_t>(lang);
  CurrentLanguage = rec.LanguageId;
  rec.SetStem(verb);
  AnalyseVerbForLanguage(verb, rec);
  return rec;
}

struct SlotRun {
  Text forms;
  std::vector<std::string> calls;
};
// Compound and Mood are written after the analysis, so they are the values the slot starts from.
// The verb is analysed anew on each run, so a test can change State().verbs between two runs and
// see the effect.
SlotRun RunSlot(const SlotFn& slot, int lang, int compound, int mood, const Text& verb = "verb") {
  TVerbRecord rec = Analysed(lang, verb);
  rec.Compound = static_cast<uint8_t>(compound);
  rec.Mood = static_cast<uint8_t>(mood);
  // The log is emptied only now, after the analysis, so that calls holds just what the slot itself
  // triggers.
  ClearLog();
  SlotRun r;
  r.forms = slot(rec);
  r.calls = RoutineCalls();
  return r;
}

const SlotFn kPresent = BuildPresent, kPast = BuildPast, kPreterite = BuildPreterite,
             kFuture = BuildFuture, kConditional = BuildConditional, kPluperfect = BuildPluperfect,
             kImperative = BuildImperative, kInfinitive = BuildInfinitive, kGerund = BuildGerund,
             kSecondParticiple = BuildSecondParticiple,
             kInflectedInfinitive = BuildInflectedInfinitive;
// BuildParticiple also takes a participle number; fixing it at 2 makes it fit SlotFn. For Finnish
// the number reaches the routine as a2.
const SlotFn kParticiple2 = [](TVerbRecord rec) { return BuildParticiple(rec, 2); };

// Where a mark leaves a tense empty, no routine may be called at all. In these cases s refuses
// compound, k refuses simple, m refuses Mood 1 and sm refuses either; n refuses only simple with
// Mood 1, and b only compound with Mood 1.
TEST_F(DispatchTable, EmptyMarksFollowCompoundAndMood) {
  FakeModules fake({6, 33, 34, 36, 39, 83});
  struct Case {
    const char* what;
    SlotFn slot;
    int lang, compound, mood;
    bool empty;
  };
  const std::vector<Case> cases = {
      {"s, simple", kPresent, 6, 0, 1, false},
      {"s, compound", kPresent, 6, 1, 0, true},
      {"k, simple", kPresent, 36, 0, 0, true},
      {"k, compound", kPresent, 36, 1, 0, false},
      {"m, mood 0", kPast, 36, 1, 0, false},
      {"m, mood 1", kPast, 36, 0, 1, true},
      {"sm, plain", kImperative, 39, 0, 0, false},
      {"sm, mood 1", kImperative, 39, 0, 1, true},
      {"sm, compound", kImperative, 39, 1, 0, true},
      {"n, simple mood 1", kFuture, 34, 0, 1, true},
      {"n, compound mood 1", kFuture, 34, 1, 1, false},
      {"n, simple mood 0", kFuture, 34, 0, 0, false},
      {"b, compound mood 1", kPresent, 33, 1, 1, true},
      {"b, compound mood 0", kPresent, 33, 1, 0, false},
      {"b, simple mood 1", kPresent, 33, 0, 1, false},
      {"dash", kPreterite, 83, 0, 0, true},
      {"m on Imperative, compound", kImperative, 83, 1, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RunSlot(c.slot, c.lang, c.compound, c.mood).calls.empty(), c.empty) << c.what;
}

// A logged call reads routine, Mood, Compound, TenseVariant, the routine's number, stem. The test
// sets no TenseVariant, so V1 is the slot's doing: Spanish future and conditional share a routine
// and differ only in V1 and V0. Language 55 shows a slot changing Mood as well, since the record
// goes in with 0 and the routine sees M1.
TEST_F(DispatchTable, MoodChoosesTheRoutineAndVariantsAreSet) {
  FakeModules fake({1, 2, 3, 55, 91});
  struct Case {
    SlotFn slot;
    int lang, compound, mood;
    const char* call;
  };
  const std::vector<Case> cases = {
      {kPast, 1, 0, 0, "Past M0 C0 V0 a0 verb"},
      {kPast, 1, 0, 1, "PreteriteStemTenses M1 C0 V0 a0 verb"},
      {kPreterite, 3, 0, 0, "PreteriteStemTenses M0 C0 V1 a0 verb"},
      {kFuture, 1, 0, 0, "FutureAndConditional M0 C0 V1 a0 verb"},
      {kFuture, 1, 0, 1, "PreteriteStemTenses M1 C0 V1 a0 verb"},
      {kConditional, 1, 0, 0, "FutureAndConditional M0 C0 V0 a0 verb"},
      {kPluperfect, 2, 0, 0, "PreteriteStemTenses M0 C0 V0 a0 verb"},
      {kPluperfect, 55, 0, 0, "PreteriteStemTenses M1 C0 V1 a0 verb"},  // its second conditional
      {kPresent, 91, 0, 0, "Active M0 C0 V0 a0 verb"},
      {kPresent, 91, 0, 1, "Passive M1 C0 V0 a0 verb"},
  };
  for (const Case& c : cases) {
    SlotRun r = RunSlot(c.slot, c.lang, c.compound, c.mood);
    // Calling front() on an empty vector is undefined, so a missing call has to end the test here.
    ASSERT_FALSE(r.calls.empty()) << c.call;
    EXPECT_EQ(r.calls.front(), c.call);
  }
}

// The slot asks for the verb's participle first, then conjugates the auxiliary, then joins the two
// person by person: for the Spanish preterite verb-pp and hab1 become "hab1 verb-pp". haber and
// haver get short stems from the fake; an auxiliary without an entry, such as hebben, shows up
// whole.
TEST_F(DispatchTable, CompoundCellsConjugateTheAuxiliary) {
  FakeModules fake({1, 2, 7, 20, 22, 24, 67});
  State().verbs["haber"] = Verb("hab");
  State().verbs["haver"] = Verb("hav");
  PortugueseOptions().auxiliaryTer = 0;
  struct Case {
    const char* what;
    SlotFn slot;
    int lang, mood;
    std::vector<std::string> calls;
    const char* person1;  // first person of the result
  };
  // The G row stands apart: both of its routines see Compound 0 and TenseVariant 1 although the
  // slot was called with Compound 1, and the auxiliary goes through Present.
  const std::vector<Case> cases = {
      {"c",
       kPresent,
       20,
       0,
       {"Participle M0 C1 V0 a0 verb", "Present M0 C1 V0 a0 have"},
       "have1 verb-pp"},
      {"cx",
       kInfinitive,
       24,
       0,
       {"Participle M0 C1 V0 a0 verb", "Infinitive M0 C1 V0 a0 hebben"},
       "1 verb-pp hebben"},
      {"P",
       kPreterite,
       1,
       0,
       {"Participle M0 C1 V0 a0 verb", "PreteriteStemTenses M0 C1 V0 a0 hab"},
       "hab1 verb-pp"},
      {"G",
       kPreterite,
       2,
       1,
       {"Participle M1 C0 V1 a0 verb", "Present M1 C0 V1 a0 hav"},
       "hav1 verb-pp"},
      {"L",
       kPluperfect,
       2,
       0,
       {"Participle M0 C1 V0 a0 verb", "PreteriteStemTenses M0 C1 V0 a0 hav"},
       "hav1 verb-pp"},
      {"A", kPresent, 67, 0, {"Participle M0 C1 V0 a0 verb", "Present M0 C1 V0 a0 h\xEA"}, ""},
      {"X",
       kInfinitive,
       22,
       0,
       {"Participle M0 C1 V0 a0 verb", "Infinitive M0 C1 V0 a0 haben"},
       ""},
      {"Future",
       kFuture,
       7,
       0,
       {"Participle M0 C1 V0 a0 verb", "FutureAndConditional M0 C1 V1 a0 hav"},
       "hav1 verb-pp"},
      {"Gerund",
       kGerund,
       1,
       0,
       {"Participle M0 C1 V0 a0 verb", "Gerund M0 C1 V0 a0 hab"},
       "hab1 verb-pp"},
      {"SecondParticiple",
       kSecondParticiple,
       24,
       0,
       {"Participle M0 C1 V0 a0 verb", "SecondParticiple M0 C1 V0 a0 hebben"},
       ""},
  };
  for (const Case& c : cases) {
    SlotRun r = RunSlot(c.slot, c.lang, 1, c.mood);
    EXPECT_EQ(r.calls, c.calls) << c.what;
    if (*c.person1) {
      EXPECT_EQ(GetSlashItem(r.forms, 1), c.person1) << c.what;
    }
  }
}

TEST_F(DispatchTable, FinnishPaths) {
  FakeModules fake({10});
  State().verbs["olla"] = Verb("ol");
  // F: participle 2, auxiliary, join; Mood 1 leaves persons 3 to 6 empty.
  SlotRun r = RunSlot(kPresent, 10, 1, 1);
  EXPECT_EQ(r.calls,
            (std::vector<std::string>{"Participle M1 C1 V0 a2 verb", "Present M1 C1 V0 a0 ol"}));
  EXPECT_EQ(r.forms, "ol1 verb-pp/ol2 verb-pp/////");
  // F36: only persons 3 and 6.
  r = RunSlot(kImperative, 10, 1, 0);
  EXPECT_EQ(r.forms, "//ol3 verb-pp///ol6 verb-eep/");  // the joiner's plural participle
  // I and J: the routine's number.
  EXPECT_EQ(RunSlot(kInfinitive, 10, 0, 0).calls.front(), "Infinitive M0 C0 V0 a1 verb");
  EXPECT_EQ(RunSlot(kParticiple2, 10, 0, 0).calls.front(), "Participle M0 C0 V0 a2 verb");
  // The result is wholly empty here, without even the slashes of six empty persons.
  EXPECT_EQ(RunSlot(kInflectedInfinitive, 10, 1, 0).forms, "");
}

TEST_F(DispatchTable, SwedishArchaicSubjunctiveAndItemPaths) {
  FakeModules fake({9, 11, 21, 44, 91});
  State().verbs["ha"] = Verb("h");
  // An archaic form starts with this mark. The Swedish compound past with Mood 1 gets it even
  // while the subjunctive option is 0, the present only once the option is 1.
  const Text arch = "\xBD";
  AllLanguagesOptions().showArchaic = 1;
  SwedishOptions().subjunctive = 0;
  SlotRun q = RunSlot(kPast, 21, 1, 1);
  EXPECT_EQ(GetSlashItem(q.forms, 1), arch + "h1 verb-pp");
  SlotRun k = RunSlot(kPresent, 21, 1, 1);
  EXPECT_EQ(GetSlashItem(k.forms, 1), "h1 verb-pp");
  SwedishOptions().subjunctive = 1;
  k = RunSlot(kPresent, 21, 1, 1);
  EXPECT_EQ(GetSlashItem(k.forms, 1), arch + "h1 verb-pp");
  // Archaic alternatives are dropped unless shown.
  AllLanguagesOptions().showArchaic = 0;
  EXPECT_EQ(RunSlot(kPast, 21, 1, 1).forms, "//////");

  // E: the first item; Item3: the third item without "/".
  State().forms["RootAndImperative"] = "root/imp/";
  EXPECT_EQ(RunSlot(kInfinitive, 91, 0, 0).forms, "root/");
  State().forms["NominalForms"] = "a/b/c/d/";
  EXPECT_EQ(RunSlot(kParticiple2, 11, 0, 0).forms, "c");
  // T: the Latin imperative for any flags; N: no person masks.
  EXPECT_FALSE(RunSlot(kImperative, 9, 1, 1).calls.empty());
  // The rule y10 makes the verb defective in tense 10, which shows as a leading underscore.
  // Language 44 leaves the form unmarked in this slot, while Latin marks it.
  State().verbs["verb"] = Verb("verb", 7, 0, "y10");
  EXPECT_EQ(GetSlashItem(RunSlot(kPluperfect, 44, 0, 0).forms, 1), "verb1");
  EXPECT_EQ(GetSlashItem(RunSlot(kPluperfect, 9, 0, 0).forms, 1), "_verb1");
}

// Each slot must filter by the number of its own tense and flags. The Spanish present uses 01 and
// 02 for Mood 0 and 1, and 11 and 12 when compound; the Portuguese compound preterite uses 11 and
// 12 too. With a wrong number a verb would go unmarked in a tense it lacks.
TEST_F(DispatchTable, PersonFiltersUseTheSlotsMaskNumbers) {
  FakeModules fake({1, 2});
  State().verbs["haber"] = Verb("hab");
  State().verbs["haver"] = Verb("hav");
  struct Case {
    SlotFn slot;
    int lang, compound, mood;
    const char* rule;  // the defective item that must mark the tense
  };
  const std::vector<Case> cases = {
      {kPresent, 1, 0, 0, "y01"},     {kPresent, 1, 0, 1, "y02"},
      {kPresent, 1, 1, 0, "y11"},     {kPresent, 1, 1, 1, "y12"},
      {kPast, 1, 1, 1, "y14"},        {kPreterite, 1, 0, 0, "y05"},
      {kPreterite, 1, 1, 0, "y15"},   {kPreterite, 2, 1, 0, "y11"},
      {kPreterite, 2, 1, 1, "y12"},   {kFuture, 1, 1, 1, "y17"},
      {kConditional, 1, 1, 0, "y18"}, {kImperative, 1, 0, 1, "y09"},
      {kInfinitive, 1, 1, 0, "y31"},  {kGerund, 1, 0, 0, "y22"},
      {kParticiple2, 1, 0, 0, "y23"}, {kInflectedInfinitive, 2, 0, 0, "y19"},
  };
  for (const Case& c : cases) {
    State().verbs["verb"] = Verb("verb", 7, 0, c.rule);
    Text forms = RunSlot(c.slot, c.lang, c.compound, c.mood).forms;
    EXPECT_EQ(FirstChar(forms), '_') << c.rule << " " << forms;
    // No case uses 99, so the same run must now come out unmarked. This proves that the underscore
    // came from the number in the rule.
    State().verbs["verb"] = Verb("verb", 7, 0, "y99");
    forms = RunSlot(c.slot, c.lang, c.compound, c.mood).forms;
    EXPECT_NE(FirstChar(forms), '_') << c.rule << " " << forms;
  }
  // Unused persons of a third-person-only verb.
  State().verbs["verb"] = Verb("verb", 7, 0, "U");
  EXPECT_EQ(RunSlot(kPresent, 1, 0, 0).forms, "_verb1/_verb2/verb3/_verb4/_verb5/verb6/");
}

TEST(DispatchTableRows, UnitsAndCells) {
  EXPECT_EQ(ModuleUnitName(1), "Taiv_esp");
  EXPECT_EQ(ModuleUnitName(19), "Taiv_sve");
  EXPECT_EQ(ModuleUnitName(21), "Taiv_sve");
  EXPECT_EQ(ModuleUnitName(60), "Taiv_rus");
  EXPECT_EQ(ModuleUnitName(110), "Taiv_hit");
  // Gaps in the numbering, ids past the end and a negative id all give an empty name. 120 is among
  // them although it has a list of endings.
  for (int id : {0, 13, 14, 42, 43, 51, 120, 121, -5})
    EXPECT_TRUE(ModuleUnitName(id).empty()) << id;
  // A language can have a unit and still no cells: 19 answers whole GetTenseForms calls itself.
  EXPECT_EQ(FindDispatchCell(19, Slot::Present), nullptr);
  const DispatchCell* cell = FindDispatchCell(2, Slot::Preterite);
  ASSERT_NE(cell, nullptr);
  EXPECT_STREQ(cell->routine.name, "PreteriteStemTenses");
  EXPECT_NE(cell->routine.routine, nullptr);  // the Portuguese module points at its routine
  ASSERT_NE(cell->hooks, nullptr);            // Portuguese builds its compound preterite itself
  EXPECT_NE(cell->hooks->compound, nullptr);
  // The index is the Mood, so this is the same 12 that the y12 case of the Portuguese compound
  // preterite expects.
  EXPECT_EQ(cell->compound.preteriteMask[1], 12);
  EXPECT_TRUE(cell->Has(kMarkV1) && cell->Has(kMarkM));
  EXPECT_EQ(FindDispatchCell(1, Slot::Pluperfect)->routine.name, nullptr);
  EXPECT_NE(FindDispatchCell(1, Slot::Present)->routine.routine,
            nullptr);  // Spanish points at its routines
}

}  // namespace
}  // namespace tamlor
