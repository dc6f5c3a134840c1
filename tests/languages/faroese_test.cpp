// Faroese beyond the golden table germanic/faroese/golden.txt: the analysis of an infinitive, the
// doubled-consonant step, the steps of the tense routines on records the
// listed verbs do not reach, and the reference paradigms of the grammars
// (germanic/faroese/reference.tsv).
#include <gtest/gtest.h>

#include <string>

#include "languages/germanic/faroese/conj_far.h"
#include "languages/germanic/faroese/taiv_far.h"
#include "tests/common/language_forms_test.h"
#include "tests/common/reference_table.h"

namespace tamlor {
namespace {

class FaroeseTest : public LanguageFormsTest<75, &Taiv_far::AnalyseVerb> {};

TEST(TaivFar, ShortenDoubled) {
  const struct {
    const char* form;
    const char* shortened;
  } cases[] = {
      {"kenn", "ken+"}, {"spr*att", "spr*at+"}, {"kast", "kast"}, {"a", "a"},
      {"", ""},         {"aa", "a+"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(U(Taiv_far::ShortenDoubled(W(c.form))), c.shortened) << c.form;
}

TEST_F(FaroeseTest, AnalyseVerb) {
  const struct {
    const char* verb;
    const char* stem;
    int model;
    int found;
    int reflexive;
  } cases[] = {
      {"kasta", "kast", 140, 1, 0},
      {"kastast", "kast", 140, 1, 1},  // the middle voice: the plain verb's model
      {"byggja", "bygg", 103, 1, 0},   // 0x cuts "ja"
      {"mega", "m", 95, 1, 0},
      {"glumpa", "glump", 140, 0, 0},    // unlisted: the model guessed for -a
      {"trykkja", "trykk", 108, 0, 0},   // for -kja
      {"flenja", "flen", 103, 0, 0},     // for the other -ja
      {"glumpast", "glump", 140, 0, 1},  // looked up again without "st"
  };
  for (const auto& c : cases) {
    const TVerbRecord rec = Analyse(c.verb);
    EXPECT_EQ(U(rec.Stem), c.stem) << c.verb;
    EXPECT_EQ(rec.Model, c.model) << c.verb;
    EXPECT_EQ(rec.VerbClass, 0) << c.verb;
    EXPECT_EQ(rec.FoundInDatabase, c.found) << c.verb;
    EXPECT_EQ(rec.Reflexive, c.reflexive) << c.verb;
  }
  // A word without an infinitive ending finds no model and no forms.
  ExpectNotConjugated({"", "xyz", "kastur"});
}

// The lookup adds no suffix: a listed verb is found by its own spelling only.
TEST_F(FaroeseTest, LookUpAddsNoSuffix) {
  Text rule;
  bool found = true;
  EXPECT_EQ(Conj_far::LookUpVerb(W("kast"), rule, found), 0);
  EXPECT_FALSE(found);
  EXPECT_EQ(Conj_far::LookUpVerb(W("kasta"), rule, found), 140);
  EXPECT_TRUE(found);
}

TEST_F(FaroeseTest, RoutineSteps) {
  // Mood 1: the stem changes of the present and the past without endings.
  TVerbRecord rec = Analyse("taka");
  rec.Mood = 1;
  EXPECT_EQ(U(Taiv_far::Present(rec)), "tak/t*ek/t*ek/tak/tak/tak/");
  EXPECT_EQ(U(Taiv_far::Past(rec)), "t*ók/t*ók/t*ók/t*ók/t*ók/t*ók/");
  // The model's past alternative is made from the inflected person.
  EXPECT_EQ(Forms("bera", 2), "b*ar/b*arst;b*art/b*ar/b*óru/b*óru/b*óru/");
  // The verb's own items: a second infinitive, participles, alternatives.
  rec = Analyse("kasta");
  rec.SetRule("0b{>kastra}/4a{>kasti\xF0}/4b{>kasta\xF0ur}/1m{ka>////st\xE6/}/2/3m{ka>/sti//}");
  EXPECT_EQ(U(Taiv_far::Infinitive(rec)), "kasta;kastra/");
  EXPECT_EQ(U(Taiv_far::Participle(rec)), "kastið;kastaður/");
  EXPECT_EQ(U(Taiv_far::Present(rec)), "kasti/kastar/kastar/kasta/kasta;kastæ/kasta/");
  EXPECT_EQ(U(Taiv_far::Past(rec)), "kastaði/kastaði;kasti/kastaði/kastaðu/kastaðu/kastaðu/");
  // The imperative from the present; vera's model gives its own plural.
  EXPECT_EQ(Forms("byrja", 8), "/byrja//byrjum/byrjið//");
  EXPECT_EQ(Forms("vera", 8), "/ver//verum/verið//");
  // The second-series codes reach the same routines with Mood 1 (stems
  // only); codes without a Faroese routine give nothing.
  EXPECT_EQ(Forms("taka", 1), "tak/t*ek/t*ek/tak/tak/tak/");
  EXPECT_EQ(Forms("taka", 3), "t*ók/t*ók/t*ók/t*ók/t*ók/t*ók/");
  for (int code : {4, 5, 7, 9}) EXPECT_EQ(Forms("kasta", code), "") << code;
}

// Every model's exemplar (the verb in the rule table's comment) is listed
// under its model: the irregular verbs each under their own.
TEST_F(FaroeseTest, ExemplarsAreListedUnderTheirModels) {
  const struct {
    int model;
    const char* verb;  // Windows-1252
  } exemplars[] = {
      {10, "spretta"},
      {11, "b\xEDta"},
      {12, "gjalda"},
      {13,
       "bj\xF3\xF0"
       "a"},
      {14, "kr\xFApa"},
      {15, "fl\xFAgva"},
      {16, "finna"},
      {17, "detta"},
      {18, "drekka"},
      {20, "binda"},
      {21,
       "ver\xF0"
       "a"},
      {22, "skelva"},
      {23, "s\xF8kka"},
      {24, "hv\xF8rva"},
      {25, "bera"},
      {26, "skera"},
      {27, "geva"},
      {28, "lesa"},
      {29, "tr\xFAgva"},
      {30, "sita"},
      {31, "bi\xF0ja"},
      {32, "liggja"},
      {33, "koma"},
      {34, "sova"},
      {35, "stjala"},
      {36, "fara"},
      {37, "taka"},
      {38, "draga"},
      {40, "standa"},
      {41, "grava"},
      {50, "halda"},
      {51, "falla"},
      {52, "ganga"},
      {53,
       "f\xE1"
       "a"},
      {54, "l\xE1ta"},
      {55, "bl\xE1sa"},
      {60, "byrja"},
      {61, "springa"},
      {62, "vaksa"},
      {63,
       "sl\xE1"
       "a"},
      {64, "leypa"},
      {65,
       "kv\xF8\xF0"
       "a"},
      {66, "b\xFAgva"},
      {67, "siga"},
      {80, "telja"},
      {81, "skilja"},
      {82, "vera"},
      {90, "vita"},
      {91, "kunna"},
      {92, "munna"},
      {93, "skula"},
      {94, "vilja"},
      {95, "mega"},
      {96, "s\xEDggja"},
      {97, "unna"},
      {100, "hava"},
      {101, "gera"},
      {102, "eiga"},
      {103, "byggja"},
      {105, "leggja"},
      {106, "spyrja"},
      {107, "berja"},
      {108, "s\xF8kja"},
      {110, "krevja"},
      {111, "temja"},
      {112, "senda"},
      {113, "seta"},
      {114, "flyta"},
      {115, "keypa"},
      {116, "missa"},
      {117, "kenna"},
      {118, "vega"},
      {119, "ala"},
      {120, "venja"},
      {121,
       "lei\xF0"
       "a"},
      {122, "lata"},
      {123, "fj\xFAka"},
      {124, "lyfta"},
      {125, "duga"},
      {126, "vaka"},
      {130, "d\xF8ma"},
      {131, "hoggva"},
      {135, "sl\xF8kkva"},
      {136, "dylja"},
      {140, "kasta"},
      {150, "sverja"},
      {151, "dv\xF8lja"},
      {152, "eta"},
      {153, "aka"},
      {154, "gr\xE1ta"},
  };
  ExpectExemplarsListed(exemplars, "");
}

TEST_F(FaroeseTest, ReferenceParadigmsOfTheGrammars) {
  const int rows = CheckReferenceTable(
      "germanic/faroese", [](const std::string& verb, int code) { return Forms(verb, code); });
  EXPECT_GT(rows, 400);
}

}  // namespace
}  // namespace tamlor
