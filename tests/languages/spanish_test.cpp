// Spanish end to end beyond the golden table: the verb list and the tense
// codes that set an option while they build.
#include <gtest/gtest.h>

#include <string>

#include "kernel/con_triv.h"
#include "kernel/taivuta.h"
#include "kernel/unidefs.h"
#include "kernel/verb_tamlor4.h"
#include "languages/romance/spanish/models_esp.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

class SpanishTest : public LanguageFormsTest<1> {};

// The paradigm cells and the options that change them are the golden table
// spa.txt (golden_tables_test.cpp).

TEST_F(SpanishTest, SingleSeriesCodesLeaveTheOptionAlone) {
  GlobalOptions().SpanishSubjImperfecto = 0;
  EXPECT_EQ(Forms("hablar", 26), "hablase/hablases/hablase/hablásemos/hablaseis/hablasen/");
  EXPECT_EQ(GlobalOptions().SpanishSubjImperfecto, 0);
  GlobalOptions().SpanishSubjImperfecto = 3;
  EXPECT_EQ(Forms("hablar", 25), "hablara/hablaras/hablara/habláramos/hablarais/hablaran/");
  EXPECT_EQ(GlobalOptions().SpanishSubjImperfecto, 3);
}

// The table of exemplars names, for each model, a verb the list gives that model.
TEST_F(SpanishTest, EveryExemplarFollowsItsModel) {
  int previous = 0;
  for (const auto& exemplar : Models_Esp::kExemplars) {
    EXPECT_GT(exemplar.model, previous) << "the table goes by model number";
    previous = exemplar.model;
    bool found = false;
    Text rule;
    EXPECT_EQ(LookUpVerb(1, Text(exemplar.verb), "se", found, rule), exemplar.model) << Win1252ToUtf8(exemplar.verb);
    EXPECT_TRUE(found) << Win1252ToUtf8(exemplar.verb);
  }
  EXPECT_LE(previous, 106);
}

TEST_F(SpanishTest, VerbList) {
  EXPECT_GE(VerbCount(1), 3000);
  EXPECT_TRUE(VerbExists(1, "haber"));
  bool found = false;
  Text rule;
  EXPECT_EQ(LookUpVerb(1, "haber", "se", found, rule), 3);
  EXPECT_TRUE(found);
  EXPECT_EQ(AnalyseVerb(1, "xyz"), 0);
  EXPECT_EQ(AnalyseVerb(1, "hablotear"), 5);  // not listed: regular by its ending
}

}  // namespace
}  // namespace tamlor
