// Vulgar Latin beyond the golden table: the class of an infinitive, the
// analysis of listed and unlisted verbs, the rows of the models, the
// reference paradigms of the grammars and the verb list.
#include <gtest/gtest.h>

#include "languages/romance/vulgar_latin/conj_vla.h"
#include "languages/romance/vulgar_latin/taiv_vla.h"
#include "tests/common/language_forms_test.h"
#include "tests/common/reference_table.h"

namespace tamlor {
namespace {

using VulgarLatinTest = LanguageFormsTest<44, &Taiv_vla::AnalyseVerb>;

TEST(ConjVla, InfinitiveClass) {
  const struct {
    const char* word;
    int cls;
  } cases[] = {{"cantare", 1}, {"habere", 2}, {"vendere", 2}, {"dormire", 4},
               {"amo", 0},     {"are", 1},    {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(Conj_vla::InfinitiveClass(W(c.word)), c.cls) << c.word;
  EXPECT_EQ(U(Conj_vla::JoinEnding(W("cant"), W("a(t)"))), "canta(t)");
}

TEST_F(VulgarLatinTest, AnalyseVerb) {
  const struct {
    const char* verb;
    const char* stem;
    int model;
    int cls;
    bool listed;
  } cases[] = {{"cantare", "cant", 1, 1, true}, {"habere", "hab", 2, 2, true},
               {"vendere", "vend", 3, 2, true}, {"dormire", "dorm", 4, 4, true},
               {"finire", "fin", 5, 4, true},   {"laborare", "labor", 1, 1, false},
               {"movere", "mov", 2, 2, false},  {"grunnire", "grunn", 4, 4, false},
               {"amo", "amo", 0, 0, false}};
  for (const auto& c : cases) {
    const TVerbRecord rec = Analyse(c.verb);
    EXPECT_EQ(U(rec.Stem), c.stem) << c.verb;
    EXPECT_EQ(rec.Model, c.model) << c.verb;
    EXPECT_EQ(rec.VerbClass, c.cls) << c.verb;
    EXPECT_EQ(rec.FoundInDatabase != 0, c.listed) << c.verb;
    EXPECT_EQ(rec.Reflexive, 0) << c.verb;
  }
}

// The inchoative "esc" touches persons 1, 2, 3 and 6 of both presents only;
// the future perfect of the inchoative model has its endings (row 32) like
// the plain -ire model, and code 6 is the pluperfect subjunctive.
TEST_F(VulgarLatinTest, ModelRows) {
  const FormsCase cases[] = {
      {"finire", 1, "finesc(y)a/finesc(y)as/finesc(y)a(t)/fin(y)amos/fin(y)ates/finesc(y)an(t)/"},
      {"finire", 5, "finiro/finires/finire(t)/finíremos/finíretes/finiren(t)/"},
      {"dormire", 5, "dormiro/dormires/dormire(t)/dormíremos/dormíretes/dormiren(t)/"},
      {"finire", 6, "finisse/finisses/finisse(t)/finissemos/finissetes/finissen(t)/"},
      {"finire", 9, "finira/finiras/finira(t)/finiramos/finirates/finiran(t)/"},
      {"habere", 8, "/habe///habete(s)//"},
      {"vendere", 20, "vendere/"},
      {"vendere", 21, "vendendo/"},
  };
  ExpectForms(cases);
}

TEST_F(VulgarLatinTest, ReferenceParadigmsOfTheGrammars) {
  const int rows = CheckReferenceTable(
      "romance/vulgar_latin", [](const std::string& verb, int code) { return Forms(verb, code); });
  EXPECT_EQ(rows, 60);  // five exemplars, twelve codes each
}

TEST_F(VulgarLatinTest, ExemplarsAreListedWithTheirModels) {
  const struct {
    int model;
    const char* verb;
  } exemplars[] = {{1, "cantare"}, {2, "habere"}, {3, "vendere"}, {4, "dormire"}, {5, "finire"}};
  ExpectExemplarsListed(exemplars, "");
}

}  // namespace
}  // namespace tamlor
