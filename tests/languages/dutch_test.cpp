// Dutch beyond the golden table: the module's helpers, the analysis of the
// ending and the auxiliary, the whole stem behind the past alternatives of a
// long compound, and the verb list's prefix items (look-alikes, missed and
// stacked prefixes).
#include <gtest/gtest.h>

#include <string>

#include "kernel/module_toolkit.h"
#include "kernel/verb_db.h"
#include "languages/germanic/dutch/taiv_ned.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

class DutchTest : public LanguageFormsTest<24, &Taiv_ned::AnalyseVerb> {};

TEST(TaivNed, Helpers) {
  EXPECT_EQ(Taiv_ned::DoubleLastVowel("lop"), "l+oop");
  EXPECT_EQ(Taiv_ned::DoubleLastVowel("l+ees"), "l+e+ees");  // the last vowel, at its last place
  EXPECT_EQ(Taiv_ned::DoubleLastVowel("prt"), "prt");
  EXPECT_EQ(Taiv_ned::AppendEnding("zet", "t"), "zet+");
  EXPECT_EQ(Taiv_ned::AppendEnding("werk", "t"), "werkt");
  EXPECT_EQ(Taiv_ned::AppendEnding("praat", "te"), "praatte");
  EXPECT_EQ(Taiv_ned::SplitPrefix("opbelt", "op"), "belt op");
  EXPECT_EQ(Taiv_ned::SplitPrefix("opbelde;opbelden", "op"), "belde op;belden op");
}

TEST_F(DutchTest, AnalysisCutsTheEndingAndChoosesTheAuxiliary) {
  struct {
    const char* verb;
    const char* stem;
    int auxiliary;
  } cases[] = {
      {"werken", "werk", 1},  // hebben
      {"zijn", "zi", 2},      // the model's "E"
      {"slaan", "sla", 1},    // the model's ending "an"
      {"komen", "kom", 2},    // the verb's own "E"
      {"lopen", "lop", 3},    // the verb's own "2": both
  };
  for (const auto& c : cases) {
    const TVerbRecord rec = Analyse(c.verb);
    EXPECT_EQ(rec.VerbClass, 1) << c.verb;
    EXPECT_EQ(U(rec.Stem), c.stem) << c.verb;
    EXPECT_EQ(rec.Auxiliary, c.auxiliary) << c.verb;
  }
  const TVerbRecord unknown = Analyse("xq");
  EXPECT_EQ(unknown.Model, 0);
  EXPECT_EQ(unknown.VerbClass, 0);
  EXPECT_EQ(Forms("xq", 0), "");
}

// The past alternatives are made on the whole stem: a compound longer than
// twenty letters keeps every letter in them.
TEST_F(DutchTest, PastAlternativesKeepTheWholeStem) {
  TVerbRecord rec = Analyse("vragen");
  rec.Stem = "overheidsbelastingondervrag";
  const Text past = Taiv_ned::Past(rec);
  EXPECT_EQ(U(GetSlashItem(past, 1)),
            "overheidsbelastingondervr*oeg;overheidsbelastingondervraagde");
  EXPECT_EQ(U(GetSlashItem(past, 4)),
            "overheidsbelastingondervr*oegen;overheidsbelastingondervraagden");
}

// Verbs that only look prefixed, prefixes the detector misses and a separable
// prefix in front of an inseparable one.
TEST_F(DutchTest, PrefixItemsOfTheVerbList) {
  const FormsCase cases[] = {
      {"bellen", 22, "gebel+d/"},
      {"geven", 22, "gegeven/"},
      {"missen", 22, "gemis+t/"},
      {"volgen", 22, "gevolgd/"},
      {"bijten", 22, "gebe*ten/"},
      {"openen", 22, "geopend/"},
      {"opbellen", 0, "bel+ op/bel+t op/bel+t op/bellen op/bellen op/bellen op/"},
      {"opbellen", 22, "opgebel+d/"},
      {"opbellen", 8, "/bel+ op/////"},
      {"terugkomen", 0, "kom terug/komt terug/komt terug/komen terug/komen terug/komen terug/"},
      {"terugkomen", 22, "teruggekomen/"},
      {"voorbereiden", 22, "voorbereid+/"},
      {"doorlopen", 22, "doorlopen;doorgelopen/"},
  };
  ExpectForms(cases);
}

}  // namespace
}  // namespace tamlor
