// Proto-Norse beyond the golden table: the optional letters, the analysis,
// the runic twins of every code, the verb's own rule items, the reference
// paradigms of the grammars and the verb list.
#include <gtest/gtest.h>

#include <string>

#include "languages/germanic/proto_norse/conj_osc.h"
#include "languages/germanic/proto_norse/taiv_osc.h"
#include "tests/common/language_forms_test.h"
#include "tests/common/reference_table.h"
#include "tests/languages/runic_twins.h"

namespace tamlor {
namespace {

class ProtoNorseTest : public LanguageFormsTest<83, &Taiv_osc::AnalyseVerb> {};

TEST(ConjOsc, OptionalLetters) {
  EXPECT_EQ(Conj_osc::RemoveParentheses("a(n)"), "an");
  EXPECT_EQ(Conj_osc::RemoveParentheses("(s)t(x)"), "st(x)");
  const struct {
    const char* text;
    const char* expanded;
  } alone[] = {
      {"a(n)", "an;a"}, {"(s)t", "st;t"},    {"um", "um"}, {"a(n", "a(n"},
      {"", ""},         {"a)b(", "ab;a)b("},  // a ")" before the "(" drops nothing
  };
  for (const auto& c : alone) EXPECT_EQ(Conj_osc::ExpandOptional(c.text), c.expanded) << c.text;
  const struct {
    const char* forms;
    const char* expanded;
  } forms[] = {
      {"wr\xEEt"
       "a(n)/",
       "wr\xEEt"
       "an;wr\xEEt"
       "a/"},
      {"x;a(n)/u(n);y/", "x;an;a/un;u;y/"},
      {"//", "//"},
      {"", ""},
  };
  for (const auto& c : forms)
    EXPECT_EQ(Conj_osc::ExpandOptionalInForms(c.forms), c.expanded) << c.forms;
}

TEST_F(ProtoNorseTest, AnalyseVerb) {
  const struct {
    const char* verb;
    const char* stem;
    int model, verbClass;
  } cases[] = {
      {"wrîtan", "wrît", 10, 3}, {"tawjan", "tawj", 1, 1}, {"salbôn", "salb", 3, 2},
      {"habân", "hab", 4, 4},    {"wesan", "wes", 51, 3},
  };
  for (const auto& c : cases) {
    const TVerbRecord rec = Analyse(c.verb);
    EXPECT_EQ(U(rec.Stem), c.stem) << c.verb;
    EXPECT_EQ(rec.Model, c.model) << c.verb;
    EXPECT_EQ(rec.VerbClass, c.verbClass) << c.verb;
    EXPECT_EQ(rec.FoundInDatabase, 1) << c.verb;
    EXPECT_EQ(rec.Reflexive, 0) << c.verb;
  }
  // No guess: a verb the list lacks has no model and no forms.
  for (const char* verb : {"skr\xC3\xAE"
                           "ban",
                           "", "an"}) {
    const TVerbRecord rec = Analyse(verb);
    EXPECT_EQ(rec.Model, 0) << verb;
    EXPECT_EQ(rec.VerbClass, 0) << verb;
    EXPECT_EQ(Forms(verb, 0), "") << verb;
  }
}

// The verb's own items: a second infinitive and past participles of its own.
TEST_F(ProtoNorseTest, VerbRuleItems) {
  TVerbRecord rec = Analyse("wrîtan");
  rec.SetRule(W("0b{>wrîta}/4b{>wraitinaR}"));
  EXPECT_EQ(U(Taiv_osc::Infinitive(rec)), "wrîtan;wrîta/");
  EXPECT_EQ(U(Taiv_osc::Participle(rec)), "wr+itinaR;wraitinaR/");
  rec.SetRule("4a{it>aid}");
  EXPECT_EQ(U(Taiv_osc::Participle(rec)), "wr+aid/");
  rec.Compound = 1;
  EXPECT_EQ(U(Taiv_osc::Participle(rec)), "\\\\wr+aid/");
  // A verb in -ôn without a model "4a" has its participle in -ôns.
  rec = Analyse("salbôn");
  rec.Model = 10;
  EXPECT_EQ(U(Taiv_osc::Participle(rec)), "salbôns/");
}

TEST_F(ProtoNorseTest, EveryCodeHasItsRunicTwin) {
  ExpectRunicTwins(
      &Forms, {"tawjan", "sôkjan", "salbôn", "habân", "wrîtan", "beudan", "wesan", "faran"},
      {{0, 10}, {1, 11}, {2, 12}, {3, 13}, {8, 18}, {8, 19}, {20, 30}, {22, 32}, {23, 33}});
}

TEST_F(ProtoNorseTest, ReferenceParadigmsOfTheGrammars) {
  const int rows = CheckReferenceTable("germanic/proto_norse", &Forms);
  EXPECT_EQ(rows, 88);  // eleven models, eight codes each
}

TEST_F(ProtoNorseTest, VerbListCoversTheModels) {
  const struct {
    int model;
    const char* verb;
  } exemplars[] = {
      {1, "tawjan"},
      {2, "s\xF4kjan"},
      {3, "salb\xF4n"},
      {4, "hab\xE2n"},
      {10, "wr\xEEtan"},
      {20, "beudan"},
      {30,
       "wer\xFE"
       "an"},
      {40, "beran"},
      {50, "gefan"},
      {51, "wesan"},
      {60, "faran"},
  };
  ExpectExemplarsListed(exemplars, "");
}

}  // namespace
}  // namespace tamlor
