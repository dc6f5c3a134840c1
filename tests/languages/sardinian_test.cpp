// Sardinian beyond the golden table: the joining of stem and ending, the
// analysis (no guesser: an unlisted verb has no model), the auxiliary (an
// own "I" gives both and marks no person unused), the reference paradigms of
// the grammars, and the verb list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/module_toolkit.h"
#include "kernel/verb_db.h"
#include "languages/romance/sardinian/conj_sar.h"
#include "languages/romance/sardinian/models_sar.h"
#include "languages/romance/sardinian/taiv_sar.h"
#include "tests/common/language_folder.h"
#include "tests/common/language_forms_test.h"
#include "tests/common/reference_table.h"

namespace tamlor {
namespace {

class SardinianTest : public LanguageFormsTest<12, &Taiv_sar::AnalyseVerb> {};

TEST(ConjSar, JoinStemAndClasses) {
  const JoinCase cases[] = {
      {"chirc", "e", 1, "+chirche"}, {"pag", "esi", 1, "+paghesi"},
      {"chirc", "o", 1, "chirco"},   {"acumpangi", "e", 1, "+acumpange"},
      {"legh", "o", 2, "+lego"},     {"legh", "es", 2, "leghes"},
      {"fugh", "a", 3, "+fuga"},     {"ag", "o", 3, "+agio"},
      {"ag", "is", 3, "agis"},       {"cant", "e", 1, "cante"},
      {"cant", "", 1, "cant"},       {"", "e", 1, "e"},
  };
  ExpectJoins(&Conj_sar::JoinStem, cases);
  EXPECT_EQ(Conj_sar::InfinitiveClass("cantare"), 1);
  EXPECT_EQ(Conj_sar::InfinitiveClass("timere"), 2);
  EXPECT_EQ(Conj_sar::InfinitiveClass("dormire"), 3);
  EXPECT_EQ(Conj_sar::InfinitiveClass("cantar"), 0);
  EXPECT_EQ(Conj_sar::InfinitiveClass(""), 0);
}

TEST_F(SardinianTest, AnalyseVerb) {
  const TVerbRecord cantare = Analyse("cantare");
  EXPECT_EQ(cantare.Stem, "cant");
  EXPECT_EQ(cantare.Model, Models_sar::kCantare);
  EXPECT_EQ(cantare.VerbClass, 1);
  EXPECT_EQ(cantare.FoundInDatabase, 1);
  EXPECT_EQ(Analyse("essere").Stem, "ess");
  EXPECT_EQ(Analyse("essere").Model, Models_sar::kEssere);
  EXPECT_EQ(Analyse("aere").Stem, "a");
  EXPECT_EQ(Analyse("aere").Model, Models_sar::kAere);
  // An unlisted infinitive takes the model of its ending; a word that ends
  // in none of the three gets no model and no forms.
  EXPECT_EQ(Analyse("xyzare").Model, Models_sar::kCantare);
  EXPECT_EQ(Analyse("xyzare").FoundInDatabase, 0);
  EXPECT_EQ(Forms("xyzere", 0), "xyzo/xyzes/xyzet/xyzimus/xyzides/xyzent/");
  for (const char* unlisted : {"cantar", "xyz", ""}) {
    EXPECT_EQ(Analyse(unlisted).Model, 0) << unlisted;
    EXPECT_EQ(Forms(unlisted, 0), "") << unlisted;
  }
  // The dictionaries' stress accent is read away: the listed verb.
  const TVerbRecord ponnere = Analyse("pònnere");
  EXPECT_EQ(ponnere.FoundInDatabase, 1);
  EXPECT_EQ(ponnere.Stem, "ponn");
  // An unlisted prefix compound of a listed verb with an own rule takes it;
  // one of a regular verb is the regular verb (ri + cantare).
  EXPECT_EQ(Analyse("opponnere").Rule, Analyse("ponnere").Rule);
  EXPECT_EQ(Analyse("ricantare").Rule, "");
}

// The auxiliary: aere; essere by an own "E"; both by an own "I", which marks
// no person unused.
TEST_F(SardinianTest, Auxiliary) {
  struct {
    const char* verb;
    int auxiliary;
  } cases[] = {{"cantare", 1}, {"essere", 2}, {"andare", 2}, {"passare", 3}, {"aere", 1}};
  for (const auto& c : cases) EXPECT_EQ(Analyse(c.verb).Auxiliary, c.auxiliary) << c.verb;
  EXPECT_EQ(Forms("passare", 10),
            "appo passadu;so passadu/as passadu;ses passadu/at passadu;est passadu/"
            "amus passadu;semus passadu/azis passadu;sezis passadu/ant passadu;sunt passadu/");
  for (int code : {0, 1, 2, 3, 4, 5, 7, 8, 10, 12})
    EXPECT_EQ(Forms("passare", code).find('_'), std::string::npos) << code;
  EXPECT_EQ(MarkUnusedPersons("", "I", "a/b/c/d/e/f/",
                              FindLanguageDescriptor(12)->Has(kOwnRuleIBothAuxiliaries)),
            "a/b/c/d/e/f/");
}

// aere's imperfect and past subjunctive have their second forms only as a
// verb of their own, not as the auxiliary of a compound tense.
TEST_F(SardinianTest, AereAsVerbAndAsAuxiliary) {
  EXPECT_EQ(Forms("aere", 2), "aia;aia-o/aias/aiat/aiamus;a*imus/aiazis;a*izis/aiant/");
  EXPECT_EQ(Forms("cantare", 12),
            "aia cantadu/aias cantadu/aiat cantadu/aiamus cantadu/aiazis cantadu/aiant cantadu/");
  EXPECT_EQ(Forms("cantare", 14), "");
}

TEST_F(SardinianTest, ReferenceParadigmsOfTheGrammars) {
  const auto path = LanguageFolderFile("romance/sardinian", "reference.tsv");
  EXPECT_GT(CompareWithReferenceTable(path.string(), &Forms), 90);
}

TEST_F(SardinianTest, VerbList) {
  EXPECT_GE(VerbCount(12), 1000);
  bool found = false;
  Text rule;
  EXPECT_EQ(LookUpVerb(12, "aere", "", found, rule), Models_sar::kAere);
  EXPECT_TRUE(found);
  EXPECT_EQ(LookUpVerb(12, "essere", "", found, rule), Models_sar::kEssere);
  EXPECT_TRUE(found);
  // Every listed verb names its model.
  for (int i = 1; i <= VerbCount(12); ++i) {
    Text own;
    int32_t model = 0;
    const Text verb = GetVerbEntry(12, i, own, model);
    EXPECT_NE(model, 0) << U(verb);
  }
}

}  // namespace
}  // namespace tamlor
