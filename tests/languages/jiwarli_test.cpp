// Jiwarli beyond its golden table other/jiwarli/golden.txt: the classes the guesser never
// gives (2 and 3) and the descriptive models without a class, built on a
// record as a listed verb would give it.
#include <gtest/gtest.h>

#include "kernel/module_toolkit.h"
#include "languages/other/jiwarli/options.h"
#include "languages/other/jiwarli/taiv_jiw.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

class JiwarliTest : public LanguageFormsTest<46, &Taiv_jiw::AnalyseVerb> {};

TVerbRecord Record(const char* stem, int model, int cls, int mood) {
  TVerbRecord rec;
  rec.LanguageId = 46;
  rec.Stem = stem;
  rec.Model = static_cast<uint8_t>(model);
  rec.VerbClass = static_cast<uint8_t>(cls);
  rec.Mood = static_cast<uint8_t>(mood);
  return rec;
}

TEST_F(JiwarliTest, EveryClassAndClauseType) {
  const struct {
    int cls, mood;
    const char* forms;
  } cases[] = {
      {2, 0, "karrraartu/karrninyja/karnha/karrrka/karnma/karnmararni/"},
      {2, 1,
       "karrnu/karniya/karrninyjalu/karrninyjaparnti/karrru/karrrpuka/karrrkari(ngu)/karrrkangu/"},
      {3, 0, "karartu/karnyja/karinha/karira/karma/karmararni/"},
      {3, 1, "karnhu/kariniya/karnyjalu/karnyjaparnti/karyi/karpuka/karirrari(ngu)/karirangu/"},
      // Class 1 keeps its PerfDS ending as the table has it.
      {1, 1,
       "karrnu/karniya/karrninyjalu/karrnynjaparnti/karru/karlpuka/karlkarri(ngu)/karlkangu/"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Taiv_jiw::ClauseInflections(Record("kar", c.cls, c.cls, c.mood)), c.forms)
        << c.cls << "/" << c.mood;
  // A descriptive model has no class: the inflections are the base alone.
  EXPECT_EQ(Taiv_jiw::ClauseInflections(Record("kar", 19, 0, 0)), "kar/kar/kar/kar/kar/kar/");
  JiwarliOptions().hyphen = 1;
  EXPECT_EQ(Taiv_jiw::ClauseInflections(Record("kar", 19, 0, 1)),
            "kar-/kar-/kar-/kar-/kar-/kar-/kar-/kar-/");
}

TEST_F(JiwarliTest, AnalyseVerb) {
  const TVerbRecord t = Analyse("yatharri-");
  EXPECT_EQ(t.Stem, "yatharri");
  EXPECT_EQ(t.Model, 5);
  EXPECT_EQ(t.VerbClass, 5);
  EXPECT_EQ(t.FoundInDatabase, 0);
  EXPECT_EQ(Analyse("kulparri").VerbClass, 4);
  EXPECT_EQ(Analyse("wanka").Model, 0);
  JiwarliOptions().hyphen = 1;
  EXPECT_EQ(Analyse("yatharri").Stem, "ya-tharri");
  EXPECT_EQ(Analyse("wirni").Stem, "wi-rni");
}

}  // namespace
}  // namespace tamlor
