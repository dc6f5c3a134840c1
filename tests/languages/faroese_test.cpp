// Faroese beyond the golden table far.txt: the analysis of an infinitive, the
// doubled-consonant step, the steps of the tense routines on records the
// listed verbs do not reach, and the reference paradigms of the grammars
// (far_reference.tsv).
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
      {"kenn", "ken+"}, {"spr*att", "spr*at+"}, {"kast", "kast"}, {"a", "a"}, {"", ""}, {"aa", "a+"},
  };
  for (const auto& c : cases) EXPECT_EQ(U(Taiv_far::ShortenDoubled(W(c.form))), c.shortened) << c.form;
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
      {"kastast", "kast", 140, 1, 1},      // the middle voice: the plain verb's model
      {"byggja", "bygg", 103, 1, 0},       // 0x cuts "ja"
      {"mega", "m", 95, 1, 0},
      {"glumpa", "glump", 140, 0, 0},      // unlisted: the model guessed for -a
      {"trykkja", "trykk", 108, 0, 0},     // for -kja
      {"flenja", "flen", 103, 0, 0},       // for the other -ja
      {"glumpast", "glump", 140, 0, 1},    // looked up again without "st"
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
  for (const char* verb : {"", "xyz", "kastur"}) {
    const TVerbRecord rec = Analyse(verb);
    EXPECT_EQ(rec.Model, 0) << verb;
    EXPECT_EQ(Forms(verb, 0), "") << verb;
  }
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
  // The imperative from the present; a present form without "a" is kept.
  EXPECT_EQ(Forms("byrja", 8), "/byrja//byrjum/byrjið//");
  EXPECT_EQ(Forms("vera", 8), "/ver//*eru/*eru//");
  // The second-series codes reach the same routines with Mood 1 (stems
  // only); codes without a Faroese routine give nothing.
  EXPECT_EQ(Forms("taka", 1), "tak/t*ek/t*ek/tak/tak/tak/");
  EXPECT_EQ(Forms("taka", 3), "t*ók/t*ók/t*ók/t*ók/t*ók/t*ók/");
  for (int code : {4, 5, 7, 9}) EXPECT_EQ(Forms("kasta", code), "") << code;
}

TEST_F(FaroeseTest, ReferenceParadigmsOfTheGrammars) {
  const int rows = CheckReferenceTable("far_reference.tsv",
                                       [](const std::string& verb, int code) { return Forms(verb, code); });
  EXPECT_GT(rows, 400);
}

}  // namespace
}  // namespace tamlor
