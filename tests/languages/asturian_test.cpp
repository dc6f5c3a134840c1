// Asturian beyond the golden table: the joining of stem and ending, the
// analysis (an unlisted -ar, -er, -ir verb takes the model of its class), the
// mended ending list, the reference paradigms of the grammars, and the verb
// list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kernel/module_toolkit.h"
#include "kernel/verb_db.h"
#include "languages/romance/asturian/conj_ast.h"
#include "languages/romance/asturian/taiv_ast.h"
#include "tests/common/language_folder.h"
#include "tests/common/language_forms_test.h"
#include "tests/common/reference_table.h"

namespace tamlor {
namespace {

class AsturianTest : public LanguageFormsTest<16, &Taiv_ast::AnalyseVerb> {};

TEST(ConjAst, JoinStemAndClasses) {
  const JoinCase cases[] = {
      {"busc", "e", 1, "+busque"},
      {"lleg", "é", 1, "+llegué"},
      {"alcanz", "e", 1, "+alcance"},
      {"averigu", "e", 1, "+averigüe"},
      {"busc", "o", 1, "busco"},
      {"venc", "o", 2, "+venzo"},
      {"venc", "áis", 2, "+venzáis"},
      {"venc", "es", 2, "vences"},
      {"distingu", "a", 3, "+distinga"},
      {"coy", "ió", 2, "+coyó"},
      {"construy", "iendo", 3, "+construyendo"},
      {"com", "ió", 2, "comió"},
      {"cant", "", 1, "cant"},
      {"", "e", 1, "e"},
  };
  ExpectJoins(&Conj_ast::JoinStem, cases);
  EXPECT_EQ(Conj_ast::InfinitiveClass("cantar"), 1);
  EXPECT_EQ(Conj_ast::InfinitiveClass("comer"), 2);
  EXPECT_EQ(Conj_ast::InfinitiveClass("vivir"), 3);
  EXPECT_EQ(Conj_ast::InfinitiveClass("cantare"), 0);
}

TEST_F(AsturianTest, AnalyseVerb) {
  const TVerbRecord tener = Analyse("tener");
  EXPECT_EQ(tener.Stem, "ten");
  EXPECT_EQ(tener.Model, 10);
  EXPECT_EQ(tener.VerbClass, 2);
  EXPECT_EQ(tener.Auxiliary, 1);
  EXPECT_EQ(tener.FoundInDatabase, 1);
  // Unlisted: the model of the class; nothing without a class ending.
  EXPECT_EQ(Analyse("xyzar").Model, 1);
  EXPECT_EQ(Analyse("xyzer").Model, 2);
  EXPECT_EQ(Analyse("xyzir").Model, 3);
  EXPECT_EQ(Analyse("xyzar").FoundInDatabase, 0);
  // cantar, the exemplar of the golden table, is left out of the list on purpose.
  EXPECT_EQ(Analyse("cantar").FoundInDatabase, 0);
  EXPECT_EQ(Analyse("cantar").Model, 1);
  for (const char* none : {"xyz", "cantare", ""}) {
    EXPECT_EQ(Analyse(none).Model, 0) << none;
    EXPECT_EQ(Forms(none, 0), "") << none;
  }
}

// The mended slots of the ending list: pluperfect person 3 "ara", the
// subjunctive's person 5 and the imperfect with their accents.
TEST_F(AsturianTest, MendedEndings) {
  const FormsCase cases[] = {
      {"xatar", 9, "xatara/xataras/xatara/xatáramos/xatarais/xataran/"},
      {"xatar", 1, "xate/xates/xate/xatemos/xatéis/xaten/"},
      {"xater", 1, "xata/xatas/xata/xatamos/xatáis/xatan/"},
      {"xatir", 1, "xata/xatas/xata/xatamos/xatáis/xatan/"},
      {"xatar", 2, "xataba/xatabas/xataba/xatábemos/xatabeis/xataben/"},
      {"xater", 2, "xatía/xatíes/xatía/xatíemos/xatíeis/xatíen/"},
  };
  ExpectForms(cases);
}

TEST_F(AsturianTest, ReferenceParadigmsOfTheGrammars) {
  const auto path = LanguageFolderFile("romance/asturian", "reference.tsv");
  EXPECT_GT(CompareWithReferenceTable(path.string(), &Forms), 100);
}

TEST_F(AsturianTest, VerbList) {
  EXPECT_GE(VerbCount(16), 1000);
  bool found = false;
  Text rule;
  EXPECT_EQ(LookUpVerb(16, "tener", "", found, rule), 10);
  EXPECT_TRUE(found);
  EXPECT_EQ(LookUpVerb(16, "abrir", "", found, rule), 3);
  EXPECT_EQ(rule, "4a{r>*iertu}");
}

}  // namespace
}  // namespace tamlor
