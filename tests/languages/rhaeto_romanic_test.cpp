// Rhaeto-Romanic beyond the golden table: the join, the class of an
// infinitive, the analysis with its auxiliary, the model rules' steps, the
// reference paradigms of the grammars and the verb list.
#include <gtest/gtest.h>

#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/module_toolkit.h"
#include "languages/romance/rhaeto_romanic/conj_rha.h"
#include "languages/romance/rhaeto_romanic/taiv_rha.h"
#include "tests/common/language_forms_test.h"
#include "tests/common/reference_table.h"

namespace tamlor {
namespace {

using RhaetoRomanicTest = LanguageFormsTest<56, &Taiv_rha::AnalyseVerb>;

TEST(ConjRha, JoinAndClass) {
  const JoinCase joins[] = {{"pag", "ein", 1, "pag+hein"}, {"tucc", "i", 1, "tucc+hi"},
                            {"pag", "as", 1, "pagas"},     {"fug", "in", 4, "fugin"},
                            {"cant", "el", 1, "cantel"},   {"", "el", 1, "el"}};
  ExpectJoins(Conj_rha::JoinEnding, joins);
  const struct {
    const char* word;
    int cls;
  } classes[] = {{"cantar", 1}, {"vender", 2}, {"finir", 4}, {"cantau", 0}, {"", 0}};
  for (const auto& c : classes) EXPECT_EQ(Conj_rha::InfinitiveClass(W(c.word)), c.cls) << c.word;
  EXPECT_TRUE(Taiv_rha::IsVowelLetter(W("u")));
  EXPECT_TRUE(Taiv_rha::IsVowelLetter(W("î")));
  EXPECT_FALSE(Taiv_rha::IsVowelLetter(W("h")));
  EXPECT_FALSE(Taiv_rha::IsVowelLetter(W("au")));
  EXPECT_FALSE(Taiv_rha::IsVowelLetter(W("")));
}

TEST_F(RhaetoRomanicTest, AnalyseVerb) {
  const struct {
    const char* verb;
    const char* stem;
    int model;
    int cls;
    int auxiliary;
  } cases[] = {{"cantar", "cant", 1, 1, 1},
               {"esser", "ess", 11, 2, 2},
               {"haver", "hav", 10, 2, 1},
               {"ir", "", 19, 1, 2},
               {"far", "f", 17, 2, 1},
               {"dir", "d", 15, 2, 1},
               {"saltar", "salt", 1, 1, 3},
               {"partir", "part", 5, 4, 2},
               {"ballontschar", "ballontsch", 1, 1, 1},
               {"flurir", "flur", 4, 4, 1}};
  for (const auto& c : cases) {
    const TVerbRecord rec = Analyse(c.verb);
    EXPECT_EQ(U(rec.Stem), c.stem) << c.verb;
    EXPECT_EQ(rec.Model, c.model) << c.verb;
    EXPECT_EQ(rec.VerbClass, c.cls) << c.verb;
    EXPECT_EQ(rec.Auxiliary, c.auxiliary) << c.verb;
  }
  EXPECT_EQ(Analyse("cantau").Model, 0);
}

// Steps of the model rules: the class label "[4a]" is not the participle
// item, the conditional and its perfects, the future before a vowel, the
// imperative from the stem, the second form of the participle.
TEST_F(RhaetoRomanicTest, ModelSteps) {
  const FormsCase cases[] = {
      {"finir", 22, "finiu/"},
      {"finir", 10, "hai finiu/has finiu/ha finiu/(ha)vein finiu/(ha)veis finiu/han finiu/"},
      {"vender", 43, "vendessi/vendessies/vendessi/vendessien/vendessies/vendessien/"},
      {"esser", 44,
       "fussi staus/fussies staus/fussi staus/fussien stai/fussies stai/fussien stai/"},
      {"udir", 5,
       "vegnel ad udir/vegns ad udir/vegn ad udir/vegnin ad udir/vegnis ad udir/vegnan ad udir/"},
      {"cantar", 47,
       "vegnessi a cantar/vegnessies a cantar/vegnessi a cantar/vegnessien a cantar/vegnessies a "
       "cantar/"
       "vegnessien a cantar/"},
      {"star", 46,
       "vegness ad esser staus/vegnesses ad esser staus/vegness ad esser staus/vegnessen ad esser "
       "stai/"
       "vegnesses ad esser stai/vegnessen ad esser stai/"},
      {"haver", 41, "(ha)vess/(ha)vesses/(ha)vess/(ha)vessen/(ha)vesses/(ha)vessen/"},
      {"dar", 8, "/d*ai///dei//"},
      {"far", 20, "far/"},
      {"metter", 22, "mess/"},
  };
  ExpectForms(cases);
}

// Model 55 changes the stem of subjunctive persons 4 and 5 as it changes
// those of the indicative.
TEST_F(RhaetoRomanicTest, ModelWithStemChangeInBothMoods) {
  TVerbRecord rec;
  rec.LanguageId = 56;
  rec.Stem = "preid";
  rec.Model = 55;
  rec.VerbClass = 2;
  EXPECT_EQ(U(Taiv_rha::Present(rec)), "preidel/preidas/preida/pr*edein/pr*edeis/preidan/");
  rec.Mood = 1;
  EXPECT_EQ(U(Taiv_rha::Present(rec)), "preidi/preidies/preidi/pr*edeien/pr*edeies/preidien/");
}

// An own rule "I" chooses both auxiliaries; unlike the kernel's "I" of other
// languages, it leaves every person in use.
TEST(RhaetoRomanicPersons, OwnRuleIMarksNoPersonUnused) {
  const Text forms = "saltel/saltas/salta/saltein/salteis/saltan/";
  EXPECT_EQ(
      MarkUnusedPersons("", "I", forms, FindLanguageDescriptor(56)->Has(kOwnRuleIBothAuxiliaries)),
      forms);
  EXPECT_EQ(U(MarkUnusedPersons("I", "", forms,
                                FindLanguageDescriptor(56)->Has(kOwnRuleIBothAuxiliaries))),
            "_saltel/_saltas/salta/_saltein/_salteis/_saltan/");
}

TEST_F(RhaetoRomanicTest, ReferenceParadigmsOfTheGrammars) {
  const int rows =
      CheckReferenceTable("romance/rhaeto_romanic",
                          [](const std::string& verb, int code) { return Forms(verb, code); });
  EXPECT_EQ(rows, 17 * 27);  // an exemplar per model that has verbs, every layout code
}

TEST_F(RhaetoRomanicTest, ExemplarsAreListedWithTheirModels) {
  const struct {
    int model;
    const char* verb;
  } exemplars[] = {{1, "cantar"},  {3, "vender"}, {4, "finir"},  {5, "dormir"}, {10, "haver"},
                   {11, "esser"},  {12, "crer"},  {13, "cuer"},  {14, "dar"},   {15, "dir"},
                   {16, "duer"},   {17, "far"},   {18, "fugir"}, {19, "ir"},    {20, "clamar"},
                   {21, "purtar"}, {28, "udir"}};
  ExpectExemplarsListed(exemplars, "");
}

}  // namespace
}  // namespace tamlor
