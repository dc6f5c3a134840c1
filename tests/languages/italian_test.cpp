// Italian beyond the golden table: the joining of stem and ending, the
// analysis of an infinitive, the choice of the auxiliary, the model steps the
// table romance/italian/golden.txt does not reach, and the verb list.
#include <gtest/gtest.h>

#include <string>

#include "kernel/code_pages.h"
#include "kernel/engine.h"
#include "kernel/module_toolkit.h"
#include "kernel/rule_tables.h"
#include "kernel/verb_db.h"
#include "languages/romance/italian/conj_ita.h"
#include "languages/romance/italian/models_ita.h"
#include "languages/romance/italian/taiv_ita.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

// Binds language number 4 and the Italian analyser to the shared fixture, whose Analyse, Forms and
// ExpectForms the TEST_F cases below use.
class ItalianTest : public LanguageFormsTest<4, &Taiv_ita::AnalyseVerb> {};

// Each case gives stem, ending, verb class and expected result. The "+" leads exactly those
// results that differ from plain stem plus ending: "cerc" + "iamo" takes an h and gives
// "+cerchiamo", while "cuc" + "iamo" in class 3 joins unchanged as "cuciamo".
TEST(ConjIta, JoinStem) {
  const JoinCase cases[] = {
      {"cerc", "iamo", 1, "+cerchiamo"},
      {"pag", "ino", 1, "+paghino"},
      {"mangi", "iamo", 1, "+mangiamo"},
      {"tagli", "ate", 1, "tagliate"},
      {"tagli", "i", 1, "+tagli"},
      {"cominci", "i", 1, "+cominci"},
      {"mangi", "erò", 1, "+mangerò"},
      {"cuc", "o", 3, "+cucio"},
      {"cuc", "iamo", 3, "cuciamo"},
      {"cuc", "", 3, "+cuci"},
      {"parl", "o", 1, "parlo"},
      {"cerc", "ano", 1, "cercano"},
      {"x", "o", 0, "xo"},
  };
  ExpectJoins(&Conj_ita::JoinStem, cases);
}

// The class follows the infinitive's ending: -are 1, -ere and -orre 2, -ire 3, and 0 for anything
// else, the empty word included. A model number without a rule yields empty text.
TEST(ConjIta, ClassesAndRules) {
  EXPECT_EQ(Conj_ita::VerbClass("parlare"), 1);
  EXPECT_EQ(Conj_ita::VerbClass("temere"), 2);
  EXPECT_EQ(Conj_ita::VerbClass("porre"), 2);
  EXPECT_EQ(Conj_ita::VerbClass("dormire"), 3);
  EXPECT_EQ(Conj_ita::VerbClass("xyz"), 0);
  EXPECT_EQ(Conj_ita::VerbClass(""), 0);
  EXPECT_EQ(GetModelRule(4, Models_ita::kAndare), "1a{and>*vad}/3a/7c{and>va'*}");
  EXPECT_EQ(GetModelRule(4, 3), "");
  EXPECT_EQ(GetModelRule(4, 163), "");
  EXPECT_EQ(GetModelRule(4, 0), "");
}

TEST_F(ItalianTest, AnalyseVerb) {
  // Both "si" and the class ending come off, leaving "lav"; being reflexive also settles the
  // auxiliary as 2.
  const TVerbRecord lav = Analyse("lavarsi");
  EXPECT_EQ(lav.Stem, "lav");
  EXPECT_EQ(lav.Reflexive, 1);
  EXPECT_EQ(lav.VerbClass, 1);
  EXPECT_EQ(lav.Auxiliary, 2);
  EXPECT_EQ(lav.FoundInDatabase, 1);

  const TVerbRecord porre = Analyse("porre");
  // The stem stops before the double r, so irregular forms can be built as "po*ngo" or "po*ni".
  EXPECT_EQ(porre.Stem, "po");
  EXPECT_EQ(porre.SubClass, 1);
  EXPECT_EQ(porre.VerbClass, 2);
  // These two end in -are but belong to class 2, so the ending alone does not decide the class
  // here.
  EXPECT_EQ(Analyse("fare").VerbClass, 2);
  EXPECT_EQ(Analyse("soddisfare").VerbClass, 2);

  // Not listed: the model of the class when the guesser has none.
  EXPECT_EQ(Analyse("xyzorre").Model, 4);
  const TVerbRecord x = Analyse("xyz");
  EXPECT_EQ(x.Model, 0);
  EXPECT_EQ(x.VerbClass, 0);
  EXPECT_EQ(x.FoundInDatabase, 0);
}

// The auxiliary: avere, essere for a reflexive verb or an own E, both for "2".
TEST_F(ItalianTest, Auxiliary) {
  // Codes: 1 avere, 2 essere, 3 both. The unlisted "xyzare" falls back to 1.
  struct {
    const char* verb;
    int auxiliary;
  } cases[] = {{"parlare", 1}, {"essere", 2}, {"andare", 2}, {"lavarsi", 2}, {"cominciare", 3},
               {"correre", 3}, {"avere", 1},  {"venire", 2}, {"xyzare", 1}};
  for (const auto& c : cases) EXPECT_EQ(Analyse(c.verb).Auxiliary, c.auxiliary) << c.verb;
  // With essere the participle agrees in number: "arrivato" for the first three persons,
  // "arrivati" for the last three.
  EXPECT_EQ(Forms("arrivare", 10),
            "sono arrivato/sei arrivato/è arrivato/siamo arrivati/siete arrivati/sono arrivati/");
}

// Model steps the golden table does not hold.
TEST_F(ItalianTest, ModelSteps) {
  // Each case holds verb, tense code and forms. A slash closes each person and a semicolon parts
  // alternatives; the imperative (8) opens with an empty first person. Markers are compared too,
  // so moving a "*" fails the test.
  const FormsCase cases[] = {
      {"dare", 4, "**diedi;*detti/*desti/**diede;*dette;*d*ètte/*demmo/*deste/**diedero;*dettero/"},
      {"bere", 4,
       "b*e*vvi;b*evetti/b*evesti/b*e*vve;b*evette/b*evemmo/b*eveste/b*e*vvero;b*evettero/"},
      {"bere", 22, "b*evuto/"},
      {"fare", 4, "f**eci/f*acesti/f**ece/f*acemmo/f*aceste/f**ecero/"},
      {"fare", 8, "/fa'*;*fai/+f*accia/f*acciamo/fate/+f*acciano/"},
      {"andare", 8, "/va'*;*vai/*vada/andiamo/andate/*vadano/"},
      {"dire", 8, "/di'*/d*ica/d*iciamo/dite/d*icano/"},
      {"essere", 3, "*fossi/*fossi/*fosse/*fossimo/*foste/*fossero/"},
      {"avere", 0, "*ho/*hai/*ha/*abbiamo/*avete/*hanno/"},
      {"riavere", 0, "*riò/*riài/*rià/*riabbiamo/*riavete/*riànno/"},
      {"volere", 4, "vol*li;vol*si/volesti/vol*le;vol*se/volemmo/voleste/vol*lero;vol*sero/"},
      {"porre", 0, "po*ngo/po*ni/po*ne/po*niamo/po*nete/po*ngono/"},
      {"condurre", 4, "condu**ssi/condu*cesti/condu**sse/condu*cemmo/condu*ceste/condu**ssero/"},
      {"stare", 0, "sto/st*ai/sta/stiamo/state/sta*nno/"},
  };
  ExpectForms(cases);
}

TEST_F(ItalianTest, EveryExemplarFollowsItsModel) {
  ExpectExemplarsListed(Models_ita::kExemplars, "si");
}

TEST_F(ItalianTest, VerbList) {
  // A lower bound, so the list can grow without breaking the test.
  EXPECT_GE(VerbCount(4), 5000);
  bool found = false;
  Text rule;
  // The return value is the listed model number; found starts false, so the lookup itself must set
  // it.
  EXPECT_EQ(LookUpVerb(4, "essere", "si", found, rule), 1);
  EXPECT_TRUE(found);
  EXPECT_EQ(LookUpVerb(4, "avere", "si", found, rule), 2);
  EXPECT_EQ(AnalyseVerb(4, "xyz"), 0);
}

}  // namespace
}  // namespace tamlor
