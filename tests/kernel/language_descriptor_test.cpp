#include "kernel/language_descriptor.h"
#include "kernel/dispatch_table.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "kernel/endings.h"
#include "kernel/engine.h"
#include "kernel/prefix.h"
#include "languages/germanic/prefix_rules.h"
#include "tests/common/scoped_language.h"
#include "tests/kernel/fake_language/fakish.h"

namespace tamlor {
namespace {

Text Forms(int lang, int code, const Text& verb, bool pronouns = false) {
  uint8_t found = 0;
  return GetTenseForms(lang, code, verb, pronouns, found);
}

// A new language needs its folder and one registration; the engine's generic
// code then conjugates it, builds its compound tenses from its auxiliary,
// reads its endings and pronoun rows and applies its pronoun column.
TEST(LanguageDescriptor, AFakeLanguageWorksFromItsFolderAndOneRegistration) {
  EXPECT_EQ(Forms(Taiv_fak::kLanguage, 0, "hablar"), "");  // not registered yet
  ScopedLanguage fakish(Taiv_fak::FakishDescriptor());

  EXPECT_EQ(ModuleUnitName(Taiv_fak::kLanguage), "Taiv_fak");
  EXPECT_EQ(AnalyseVerb(Taiv_fak::kLanguage, "hablar"), 1);
  EXPECT_EQ(AnalyseVerb(Taiv_fak::kLanguage, "hablir"), 0);
  EXPECT_EQ(Forms(Taiv_fak::kLanguage, 0, "hablar"), "hablo/hablas/habla/hablamos/hablan/hablant/");
  EXPECT_EQ(Forms(Taiv_fak::kLanguage, 2, "hablar"),
            "habli/hablis/hablit/hablimos/hablin/hablint/");
  EXPECT_EQ(Forms(Taiv_fak::kLanguage, 12, "hablar"), "");  // the past cell is simple only ("s")
  EXPECT_EQ(Forms(Taiv_fak::kLanguage, 20, "hablar"), "hablar/");
  EXPECT_EQ(Forms(Taiv_fak::kLanguage, 22, "hablar"), "hablado/");
  EXPECT_EQ(Forms(Taiv_fak::kLanguage, 10, "hablar"),
            "avo hablado/avas hablado/ava hablado/avamos hablado/avan hablado/avant hablado/");
  EXPECT_EQ(Forms(Taiv_fak::kLanguage, 0, "hablar", true), "jo/tu/lo/nos/vos/los/");
  EXPECT_EQ(Forms(Taiv_fak::kLanguage, 1, "hablar", true),
            "que jo/que tu/que lo/que nos/que vos/que los/");
  EXPECT_EQ(Forms(Taiv_fak::kLanguage, 7, "hablar"), "");  // no conditional cell
  EXPECT_EQ(GetPronoun(Taiv_fak::kLanguage, true, 1), "me");
  EXPECT_EQ(AuxiliaryEntry(Taiv_fak::kLanguage), "avar");
}

TEST(LanguageDescriptor, TheFakeLanguageGoesAwayWithItsRegistration) {
  { ScopedLanguage fakish(Taiv_fak::FakishDescriptor()); }
  EXPECT_EQ(FindLanguageDescriptor(Taiv_fak::kLanguage), nullptr);
  EXPECT_EQ(FindLanguageModule(Taiv_fak::kLanguage), nullptr);
  EXPECT_EQ(Forms(Taiv_fak::kLanguage, 0, "hablar"), "");
  EXPECT_EQ(GetEnding(Taiv_fak::kLanguage, 1), "");
}

Text OwnInfinitive(TVerbRecord, int, const CodeEntry&) { return "own/"; }

// What a code runs is looked up once per language and forgotten when a
// descriptor is registered again: a second registration of the same id with
// a code of its own answers that code its own way, and the first answers
// again once the second is gone.
TEST(LanguageDescriptor, ACodeFollowsTheDescriptorRegisteredLast) {
  ScopedLanguage fakish(Taiv_fak::FakishDescriptor());
  EXPECT_EQ(Forms(Taiv_fak::kLanguage, 20, "hablar"), "hablar/");
  {
    LanguageDescriptor own = Taiv_fak::FakishDescriptor();
    own.codes.push_back(CodeOwn(20, &OwnInfinitive));
    ScopedLanguage ownCodes(own);
    EXPECT_EQ(Forms(Taiv_fak::kLanguage, 20, "hablar"), "own/");
    EXPECT_EQ(Forms(Taiv_fak::kLanguage, 22, "hablar"), "hablado/");
  }
  EXPECT_EQ(Forms(Taiv_fak::kLanguage, 20, "hablar"), "hablar/");
}

Text Routine(const TVerbRecord&, int) { return "x/"; }
void Analyse(int, const Text&, TVerbRecord& rec) { rec.Model = 1; }

// A module whose row names a routine it does not point at is refused when it
// registers, not found out later as an empty tense.
TEST(LanguageDescriptor, AModuleWithARowCellWithoutItsRoutineIsRefused) {
  LanguageDescriptor d{.ids = {118}, .unit = "Taiv_bad", .analyse = &Analyse, .hasRow = true};
  d.cells[0] = R(RoutineRef{"Present", &Routine});
  d.cells[1] = R("Past");
  EXPECT_THROW(RegisterLanguage(d), std::logic_error);
  EXPECT_EQ(FindLanguageDescriptor(118), nullptr);
  EXPECT_EQ(FindLanguageModule(118), nullptr);

  // Without a module the names are data for the module to come.
  d.analyse = nullptr;
  ScopedLanguage rowOnly(d);
  EXPECT_EQ(FindDispatchCell(118, Slot::Past)->routine.name, std::string("Past"));
}

// The verb lookup's prefix rule comes from the language's descriptor.
TEST(LanguageDescriptor, PrefixRulesByLanguage) {
  EXPECT_EQ(GetPrefixRule(22, "abgeben"), GetGermanPrefixRule(0, "abgeben"));
  EXPECT_NE(GetPrefixRule(22, "abgeben"), "");
  EXPECT_EQ(GetPrefixRule(24, "opbellen"), GetDutchPrefixRule("opbellen"));
  EXPECT_EQ(GetPrefixRule(1, "abgeben"), "");
  EXPECT_EQ(GetPrefixRule(0, "abgeben"), "");
}

// Every registered language: a name in its row stands for one routine (the
// cells that share a name call the same routine), and its ids map back to it.
TEST(LanguageDescriptor, EveryRegisteredDescriptorAgreesWithItsModule) {
  std::set<int> ids;
  int withModule = 0, folders = 0;
  for (const LanguageDescriptor* d : RegisteredDescriptors()) {
    SCOPED_TRACE(d->folder);
    ++folders;
    EXPECT_FALSE(d->ids.empty());
    for (int id : d->ids) {
      EXPECT_TRUE(ids.insert(id).second) << "id " << id << " registered twice";
      EXPECT_EQ(FindLanguageDescriptor(id), d);
      if (FindLanguageModule(id) == d) ++withModule;
    }
    if (d->hasRow) {
      EXPECT_NE(std::string(d->unit), "") << "a row without a unit";
      std::map<std::string, TenseRoutine> byName;
      for (const DispatchCell& cell : d->cells)
        for (const RoutineRef* r : {&cell.routine, &cell.moodRoutine})
          if (r->name) {
            const auto [it, added] = byName.emplace(r->name, r->routine);
            EXPECT_TRUE(added || it->second == r->routine) << r->name << " names two routines";
          }
    }
    // A module's row points at its routines; a row without a module names them only.
    if (d->hasRow && d->analyse == nullptr) {
      for (const DispatchCell& cell : d->cells) EXPECT_EQ(cell.routine.routine, nullptr);
    }
  }
  // The built-in languages: 66 folders, Swedish's with two descriptors (19 and 21);
  // Esperanto's names the language only.
  EXPECT_EQ(folders, 67);
  EXPECT_EQ(ids.size(), 67u);
  EXPECT_GE(withModule, 1);
}

}  // namespace
}  // namespace tamlor
