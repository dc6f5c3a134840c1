// Runic Swedish beyond the golden table: the sandhi of stem and ending, the
// analysis, the runic twins of every code, the verb's own rule items, the
// reference paradigms of the grammars and the verb list.
#include <gtest/gtest.h>

#include <string>

#include "languages/germanic/runic_swedish/conj_rsw.h"
#include "languages/germanic/runic_swedish/taiv_rsw.h"
#include "tests/common/language_forms_test.h"
#include "tests/common/reference_table.h"
#include "tests/languages/runic_twins.h"

namespace tamlor {
namespace {

class RunicSwedishTest : public LanguageFormsTest<87, &Taiv_rsw::AnalyseVerb> {};

TEST(ConjRsw, AttachEnding) {
  const JoinCase cases[] = {
      {"kast", "t", 0, "kas+t"},  {"bar", "(R)", 0, "bar"},
      {"bar", "R", 0, "bar"},     {"kall", "(R)", 0, "kall(R)"},
      {"kall", "R", 0, "kallR"},  {"bar", "(r)", 0, "bar(r)"},
      {"bit", "Ta", 0, "bita"},   {"kaup", "Ti(R)", 0, "kaupti(R)"},
      {"bit", "t", 0, "bi+st"},   {"biuþ", "t", 0, "biu+t"},
      {"kweð", "t", 0, "kwe+tt"}, {"skal", "t", 0, "skalt"},
      {"kall", "", 0, "kall"},    {"", "um", 0, "um"},
      {"", "t", 0, "t"},
  };
  ExpectJoins([](const Text& stem, const Text& ending,
                 int) { return Conj_rsw::AttachEnding(stem, ending); },
              cases);
}

TEST_F(RunicSwedishTest, AnalyseVerb) {
  const struct {
    const char* verb;
    const char* stem;
    int model;
  } cases[] = {
      {"kalla", "kall", 1}, {"spyrja", "spyr", 2}, {"bita", "bït", 10},    {"ga", "gä", 73},
      {"lata", "lät", 74},  {"witu", "wit", 80},   {"håggwa", "hågg", 71},
  };
  for (const auto& c : cases) {
    const TVerbRecord rec = Analyse(c.verb);
    EXPECT_EQ(U(rec.Stem), c.stem) << c.verb;
    EXPECT_EQ(rec.Model, c.model) << c.verb;
    EXPECT_EQ(rec.FoundInDatabase, 1) << c.verb;
    EXPECT_EQ(rec.Reflexive, 0) << c.verb;
  }
  // No guess: a verb the list lacks has no model and no forms.
  for (const char* verb : {"skrifa", "", "a"}) {
    const TVerbRecord rec = Analyse(verb);
    EXPECT_EQ(rec.Model, 0) << verb;
    EXPECT_EQ(rec.VerbClass, 0) << verb;
    EXPECT_EQ(Forms(verb, 0), "") << verb;
  }
}

// The verb's own items: a stem correction, a second infinitive, past
// participles of its own; and the subjunctive the layout does not show.
TEST_F(RunicSwedishTest, VerbRuleItems) {
  TVerbRecord rec = Analyse("kalla");
  rec.SetRule(W("0b{>kallan}/4a{l>lin}/4b{>kallaþR}"));
  EXPECT_EQ(U(Taiv_rsw::Infinitive(rec)), "kalla;kallan/");
  EXPECT_EQ(U(Taiv_rsw::Participle(rec)), "kallin;kallaþR/");
  rec.Compound = 1;
  EXPECT_EQ(U(Taiv_rsw::Infinitive(rec)), "\\\\kalla;kallan/");
  rec.Compound = 0;
  rec.Mood = 1;
  EXPECT_EQ(U(Taiv_rsw::Present(rec)), "kall/kall/kall/kall/kall/kall/");
}

TEST_F(RunicSwedishTest, EveryCodeHasItsRunicTwin) {
  ExpectRunicTwins(&Forms, {"kalla", "bæra", "bita", "kaupa", "wesa", "ga", "witu"},
                   {{0, 10}, {2, 12}, {8, 18}, {20, 30}, {22, 32}});
}

TEST_F(RunicSwedishTest, ReferenceParadigmsOfTheGrammars) {
  const int rows = CheckReferenceTable("germanic/runic_swedish", &Forms);
  EXPECT_EQ(rows, 130);  // twenty-six models, five codes each
}

TEST_F(RunicSwedishTest, VerbListCoversTheModels) {
  const struct {
    int model;
    const char* verb;
  } exemplars[] = {
      {1, "kalla"},
      {2, "spyrja"},
      {3, "t\xE6lja"},
      {4, "d\xF8ma"},
      {5, "kaupa"},
      {6, "k\xE6nna"},
      {10, "bita"},
      {20,
       "biu\xFE"
       "a"},
      {21, "lyka"},
      {30, "binda"},
      {31, "hialpa"},
      {40, "b\xE6ra"},
      {50,
       "g\xE6"
       "fa"},
      {51, "liggja"},
      {52, "wesa"},
      {60, "fara"},
      {61, "d\xF8yia"},
      {62, "standa"},
      {70, "h\xE6ita"},
      {71, "h\xE5ggwa"},
      {72, "falla"},
      {73, "ga"},
      {74, "lata"},
      {75, "boa"},
      {80, "witu"},
      {81, "skulu"},
  };
  ExpectExemplarsListed(exemplars, "");
}

}  // namespace
}  // namespace tamlor
