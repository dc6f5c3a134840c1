// Afrikaans beyond the golden table: the analysis (the whole infinitive as the
// stem, "hê" as the auxiliary of every verb), the principal parts with their
// labels, the modal verbs without a participle, and the verb list's prefix
// items.
#include <gtest/gtest.h>

#include <string>

#include "kernel/module_toolkit.h"
#include "languages/germanic/afrikaans/taiv_afr.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

class AfrikaansTest : public LanguageFormsTest<67, &Taiv_afr::AnalyseVerb> {};

TEST_F(AfrikaansTest, AnalysisKeepsTheInfinitiveAndTakesHe) {
  for (const char* verb : {"werk", "wees", "kan", "opbel"}) {
    const TVerbRecord rec = Analyse(verb);
    EXPECT_EQ(U(rec.Stem), verb);
    EXPECT_EQ(rec.VerbClass, 1) << verb;
    EXPECT_EQ(rec.Auxiliary, 1) << verb;
  }
  const TVerbRecord unknown = Analyse("xq");
  EXPECT_EQ(unknown.Model, 0);
  EXPECT_EQ(unknown.VerbClass, 0);
}

TEST_F(AfrikaansTest, PrincipalPartLabels) {
  const char* labels[] = {"", "Infinitive", "Present", "Past", "Future", "Past participle", ""};
  for (int row = 0; row <= 6; ++row)
    EXPECT_EQ(Taiv_afr::PrincipalPartLabel(row), labels[row]) << row;
  // The pronoun column of code 30 shows them, through the language's module.
  uint8_t found = 0;
  EXPECT_EQ(U(GetTenseForms(67, 30, W("werk"), true, found)),
            "Infinitive/Present/Past/Future/Past participle//");
}

TEST_F(AfrikaansTest, TensesOfTheModelsAndPrefixes) {
  const FormsCase cases[] = {
      // The principal parts of a plain verb, of "hê" and "wees", of a
      // separable and an inseparable verb.
      {"werk", 30, "werk/werk/het gewerk/sal werk/gewerk//"},
      {"hê", 30, "hê/h*et/h*ad;het gehad/sal hê/geh*ad//"},
      {"wees", 30, "wees/*is/w*as;het gewees/sal wees/gewees//"},
      {"opbel", 30, "opbel/bel op/het opgebel/sal opbel/opgebel//"},
      {"betaal", 30, "betaal/betaal/het betaal/sal betaal/betaal//"},
      // Modals: a past of their own, no participle.
      {"kan", 2, "k*on/k*on/k*on/k*on/k*on/k*on/"},
      {"kan", 22, "_kan/"},
      // The subjunctive past of "wees"; a verb without subjunctive items.
      {"wees", 3, "w*are/w*are/w*are/w*are/w*are/w*are/"},
      {"werk", 1, "werk/werk/werk/werk/werk/werk/"},
      // Look-alikes keep their "ge"; the perfects end in "het".
      {"bel", 22, "gebel/"},
      {"gee", 22, "gegee/"},
      {"eet", 22, "geëet/"},
      {"werk", 17,
       "sou gewerk het/sou gewerk het/sou gewerk het/sou gewerk het/sou gewerk het/sou gewerk "
       "het/"},
  };
  ExpectForms(cases);
}

}  // namespace
}  // namespace tamlor
