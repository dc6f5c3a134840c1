// Tamil beyond its golden table other/tamil/golden.txt (a reference paradigm per model):
// the analysis of a verb, the joining of a tense stem and its ending, the
// script mark, and the polite imperative of each kind of stem.
#include <gtest/gtest.h>

#include "kernel/module_toolkit.h"
#include "languages/other/tamil/taiv_tam.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

class TamilTest : public LanguageFormsTest<50, &Taiv_tam::AnalyseVerb> {};

TEST_F(TamilTest, AnalyseVerb) {
  const TVerbRecord padi = Analyse("padi");
  EXPECT_EQ(padi.Stem, "padi");
  EXPECT_EQ(padi.Model, 61);
  EXPECT_EQ(padi.FoundInDatabase, 1);
  // 9 and 6 are written L and R; a verb the list lacks has no model.
  const TVerbRecord old = Analyse("6a9ka9");
  EXPECT_EQ(old.Stem, "RaLkaL");
  EXPECT_EQ(old.Model, 0);
  EXPECT_EQ(Analyse("keeL").Model, 52);
  EXPECT_EQ(Analyse("vaa").Model, 0);
}

TEST(TaivTam, EndingsAndScript) {
  EXPECT_EQ(Taiv_tam::AppendEnding("padikkiRu", "een2"), "padikkiReen2");
  EXPECT_EQ(Taiv_tam::AppendEnding("paNNuvuu", "aay"), "paNNuvaay");
  EXPECT_EQ(Taiv_tam::AppendEnding("uNd", "een2"), "uNdeen2");
  EXPECT_EQ(Taiv_tam::AppendEnding("", "aay"), "aay");
  EXPECT_EQ(Taiv_tam::ToScript("naa2"), "\\\\naa2");
}

TEST_F(TamilTest, PoliteImperativeOfEachStem) {
  const FormsCase cases[] = {
      {"paNNu", 44, "/paNNu///paNNungkaL//"},  {"vai", 44, "/vai///vaiyungkaL//"},
      {"nada", 44, "/nada///nadangkaL//"},     {"sey", 44, "/sey///seyyungkaL//"},
      {"tin2", 44, "/tin2///tin2n2ungkaL//"},  {"aaL", 44, "/aaL///aaLungkaL//"},
      {"vaLar", 44, "/vaLar///vaLarungkaL//"}, {"uN", 144, "/\\\\uN///\\\\uNNungkaL//"},
  };
  ExpectForms(cases);
}

}  // namespace
}  // namespace tamlor
