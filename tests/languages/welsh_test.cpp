// Welsh (29) beyond its golden table celtic/welsh/golden.txt: the vowel marks of the endings,
// the analysis of an infinitive (the cut final vowel, the model of an
// unknown verb) and the imperative singular on records made by hand.
#include <gtest/gtest.h>

#include <string>

#include "languages/celtic/welsh/taiv_wel.h"
#include "languages/germanic/germanic_rules.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

class WelshTest : public LanguageFormsTest<29, &Taiv_wel::AnalyseVerb> {};

TEST(WelshRuleTable, Lookups) {
  EXPECT_EQ(C_wel::GetRule(15), "");
  EXPECT_EQ(C_wel::GetRule(34), "");  // the guessed "-ian" model has no row
  EXPECT_EQ(C_wel::GetRule(73).size(), 247u);
}

TEST(WelshWords, ResolveVowelMarks) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"cre%wn/cre%wch/", "crë+wn/crë+wch/"},
      {"can%wn/", "canwn/"},
      {"tro~n(t)/tro~i/", "trô+n(t)/trô+i/"},
      {"ca~n/", "can/"},
      {"e%e%/", "ë+ë+/"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(U(Conj_wel::ResolveVowelMarks(W(c.in))), c.out) << c.in;
}

TEST_F(WelshTest, AnalyseVerb) {
  // A listed verb: its final vowel is cut and the infinitive restores it.
  const TVerbRecord canu = Analyse("canu");
  EXPECT_EQ(U(canu.Stem), "can");
  EXPECT_EQ(canu.FoundInDatabase, 1);
  EXPECT_EQ(U(Taiv_wel::Infinitive(canu)), "canu/");

  // A model whose row cuts the stem itself gets no generated cut.
  const TVerbRecord glanhau = Analyse("glanhau");
  EXPECT_EQ(U(glanhau.Stem), "glan");
  EXPECT_EQ(U(glanhau.Rule), "");

  // Unknown verbs take model 1; "w", "y" and consonants stay in the stem.
  struct Case {
    const char* verb;
    const char* stem;
  };
  for (const Case& c : {Case{"blergo", "blerg"}, Case{"blergw", "blergw"}, Case{"blergy", "blergy"},
                        Case{"blerg", "blerg"}}) {
    const TVerbRecord rec = Analyse(c.verb);
    EXPECT_EQ(rec.Model, 1) << c.verb;
    EXPECT_EQ(rec.FoundInDatabase, 0) << c.verb;
    EXPECT_EQ(U(rec.Stem), c.stem) << c.verb;
    EXPECT_EQ(U(Taiv_wel::Infinitive(rec)), std::string(c.verb) + "/") << c.verb;
  }
  EXPECT_EQ(Analyse("").Model, 0);
}

TEST(WelshForms, ImperativeSingularIsThePresentThirdSingular) {
  TVerbRecord rec;
  rec.LanguageId = 29;
  rec.Model = 3;  // the third singular present changes its vowel
  rec.Stem = W("tafl");
  EXPECT_EQ(U(Taiv_wel::Present(rec)), "tafla(f)/tafli/t*aifl+/taflwn/taflwch/taflan(t)/taflir/");
  EXPECT_EQ(U(Taiv_wel::Imperative(rec)), "/t*aifl+/tafled/taflwn/taflwch/taflen(t)/tafler/");
}

}  // namespace
}  // namespace tamlor
