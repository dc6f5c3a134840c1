// Catalan beyond the golden table: the joining of stem and ending, the
// accent helpers, the analysis of an infinitive, the routines' steps the
// table romance/catalan/golden.txt does not reach, and the verb list.
#include <gtest/gtest.h>

#include <string>

#include "kernel/code_pages.h"
#include "kernel/engine.h"
#include "kernel/module_toolkit.h"
#include "kernel/rule_tables.h"
#include "kernel/verb_db.h"
#include "languages/romance/catalan/conj_cat.h"
#include "languages/romance/catalan/models_cat.h"
#include "languages/romance/catalan/taiv_cat.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

// The template arguments bind the base to language 7 and to the Catalan analysis; Analyse and
// Forms used below come from that base.
class CatalanTest : public LanguageFormsTest<7, &Taiv_cat::AnalyseVerb> {};

// Each row gives stem, ending, verb class and joined text. The class decides whether a spelling
// rule applies: "fug" with "o" gives "+fujo" in classes 3 and 5 but plain "fugo" in class 1, and
// "cre" with "i" takes a diaeresis in class 1 but not in class 6.
TEST(ConjCat, JoinStem) {
  // A "+" in the result marks a changed spelling. A "+" already in the stem is kept, so "canvi+i"
  // with "i" loses one i and ends in "++ï". In "argü" with "im" the diaeresis moves from the u to
  // the i.
  const JoinCase cases[] = {
      {"toc", "em", 1, "toqu+em"},
      {"toc", "i", 1, "toqu+i"},
      {"toc", "a", 1, "toca"},
      {"pag", "i", 1, "pag+ui"},
      {"menj", "es", 1, "meng+es"},
      {"començ", "em", 1, "comenc+em"},
      {"averigu", "e", 1, "averigü+e"},
      {"adequ", "i", 1, "adeqü+i"},
      {"fug", "o", 3, "+fujo"},
      {"fug", "o", 5, "+fujo"},
      {"fug", "i", 5, "fugi"},
      {"fug", "o", 1, "fugo"},
      {"cre", "i", 1, "cre+ï"},
      {"llu", "it", 3, "llu+ït"},
      {"canvi+i", "i", 1, "canvi++ï"},
      {"vengu*", "i", 4, "vengu*i"},
      {"argü", "im", 3, "argu+ïm"},
      {"cre", "i", 6, "crei"},
      {"toc", "", 1, "toc"},
      {"x", "o", 0, "xo"},
      {"", "i", 1, "i"},
  };
  ExpectJoins(&Conj_cat::JoinStem, cases);
}

// Where a word has several accents the last one counts: "pàtòm" answers "ò", and "pàtàm" loses
// only its second accent.
TEST(ConjCat, AccentsClassesAndRules) {
  EXPECT_EQ(U(Conj_cat::LastAccentedVowel(W("tém"))), "é");
  EXPECT_EQ(U(Conj_cat::LastAccentedVowel(W("pàtòm"))), "ò");
  EXPECT_EQ(Conj_cat::LastAccentedVowel("cant"), "");
  EXPECT_EQ(U(Conj_cat::RemoveAccent(W("tém"), W("é"))), "tem");
  EXPECT_EQ(U(Conj_cat::RemoveAccent(W("pàtàm"), W("à"))), "pàtam");
  // A vowel that does not occur in the word, or an empty one, leaves the word unchanged.
  EXPECT_EQ(U(Conj_cat::RemoveAccent(W("tém"), "x")), "tém");
  EXPECT_EQ(U(Conj_cat::RemoveAccent(W("tém"), "")), "tém");

  // "dur" is class 6 although it ends in a bare -r, while "r" alone has no stem left and gets 0,
  // like any word without a class ending.
  struct {
    const char* infinitive;
    int cls;
  } classes[] = {{"cantar", 1}, {"témer", 2}, {"servir", 3}, {"vendre", 4},
                 {"dur", 6},    {"xyz", 0},   {"r", 0},      {"", 0}};
  for (const auto& c : classes)
    EXPECT_EQ(Conj_cat::VerbClass(W(c.infinitive)), c.cls) << c.infinitive;

  EXPECT_EQ(GetModelRule(7, Models_cat::kTemer), "0p");
  EXPECT_EQ(GetModelRule(7, 3), "");
  EXPECT_EQ(GetModelRule(7, 102), "");
  EXPECT_EQ(GetModelRule(7, 0), "");
}

TEST_F(CatalanTest, AnalyseVerb) {
  // The reflexive pronoun, "-se" or "'s", comes off before the class ending, so "adonar's" leaves
  // "adon". "ésser" shows that the stem is not always the infinitive less its ending: it gives
  // "s".
  struct {
    const char* verb;
    const char* stem;
    int cls;
    int reflexive;
  } cases[] = {{"rentar-se", "rent", 1, 1}, {"adonar's", "adon", 1, 1}, {"servir", "serv", 3, 0},
               {"dur", "d", 6, 0},          {"vendre", "vend", 4, 0},   {"témer", "tém", 2, 0},
               {"ésser", "s", 2, 0}};
  for (const auto& c : cases) {
    const TVerbRecord rec = Analyse(c.verb);
    EXPECT_EQ(U(rec.Stem), c.stem) << c.verb;
    EXPECT_EQ(rec.VerbClass, c.cls) << c.verb;
    EXPECT_EQ(rec.Reflexive, c.reflexive) << c.verb;
    EXPECT_NE(rec.Model, 0) << c.verb;
  }
  EXPECT_EQ(Analyse("cantar").FoundInDatabase, 1);
  // A guessed model does not set the found flag, so a nonzero Model alone does not prove that a
  // verb is listed.
  EXPECT_EQ(Analyse("xyzar").FoundInDatabase, 0);
  EXPECT_EQ(Analyse("xyzar").Model, 13);  // the guesser's -ar model
  const TVerbRecord x = Analyse("xyz");
  EXPECT_EQ(x.Model, 0);
  EXPECT_EQ(x.VerbClass, 0);
}

// The accent of a "0p" stem is read from the record, so asking one such verb
// after another changes neither.
TEST_F(CatalanTest, AccentOfOneVerbNeverReachesAnother) {
  const TVerbRecord temer = Analyse("témer");
  EXPECT_EQ(U(Taiv_cat::LastAccent(temer)), "é");
  EXPECT_EQ(Taiv_cat::LastAccent(Analyse("cantar")), "");
  const TVerbRecord neixer = Analyse("néixer");
  EXPECT_EQ(U(Taiv_cat::Present(temer)), "temo/tems/tem/temem/temeu/temen/");
  EXPECT_EQ(U(Taiv_cat::Participle(neixer)), "n*ascut/");
  // The second round asks for "témer" right after "néixer", so an accent kept between calls would
  // show up there.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(Forms("témer", 0), "temo/tems/tem/temem/temeu/temen/");
    EXPECT_EQ(Forms("témer", 20), "témer+/");
    EXPECT_EQ(Forms("néixer", 22), "n*ascut/");
    EXPECT_EQ(Forms("néixer", 20), "néixer+/");
  }
}

// Routine steps the golden table does not hold.
TEST_F(CatalanTest, RoutineSteps) {
  // The steps share this one record, so their order matters: TenseVariant must return to 0 before
  // Present is called, and Mood stays 1 until it is cleared for the last check. With Compound set,
  // Present gives the auxiliary's forms, not those of "cantar".
  TVerbRecord cantar = Analyse("cantar");
  cantar.Mood = 1;
  cantar.TenseVariant = 1;
  EXPECT_EQ(U(Taiv_cat::PreteriteStemTenses(cantar)), "//////");
  cantar.Compound = 1;
  cantar.TenseVariant = 0;
  EXPECT_EQ(U(Taiv_cat::Present(cantar)), "hagi/hagis/hagi/hàgim/hàgiu/hagin/");
  cantar.Mood = 0;
  EXPECT_EQ(U(Taiv_cat::Present(cantar)), "he/has/ha/hem/heu/han/");

  // A slash closes each person and a semicolon parts alternatives. Code 8 leaves the first person
  // empty, hence the leading slash, whereas "xyz", having no model, gives no text at all.
  const FormsCase cases[] = {
      {"haver", 8, "/*hages/*hagi/*hàgim/*hàgiu/*hagin/"},
      {"tenir", 8, "/t+é;t*en;t*ingues/tingui*/tinguem*/teniu;t*ingueu/tinguin*/"},
      {"veure", 8, "/ve*ges;ve*s/veg*i/veg*em/ve*geu;vei*eu/veg*in/"},
      {"voler", 8, "/v*ulgues/vulgu*i/vulgu*em/v*ulgueu/vulgu*in/"},
      {"seguir", 0, "segueixo/segueixes/segueix/seguim/seguiu/segueixen/"},
      {"argüir", 2, "argu+ïa/argu+ïes/argu+ïa/argüíem/argüíeu/argu+ïen/"},
      {"dir", 8, "/d*i*gues/digui*/diguem*/digueu*/diguin*/"},
      {"treure", 5, "trau*ré/trau*ràs/trau*rà/trau*rem/trau*reu/trau*ran/"},
      {"treure", 1, "tregu*i/tregu*is/tregu*i/tragu*em/tragu*eu/tregu*in/"},
      {"estar", 8, "/es+t*igues/estigu*i/estigu*em/esteu/estigu*in/"},
      {"xyz", 0, ""},
  };
  ExpectForms(cases);
}

TEST_F(CatalanTest, EveryExemplarFollowsItsModel) {
  ExpectExemplarsListed(Models_cat::kExemplars, "'s");
}

TEST_F(CatalanTest, VerbList) {
  // A lower bound lets the list grow without touching the test.
  EXPECT_GE(VerbCount(7), 4000);
  EXPECT_EQ(AnalyseVerb(7, W("ésser")), Models_cat::kEsser);
  EXPECT_EQ(AnalyseVerb(7, "haver"), Models_cat::kHaver);
  EXPECT_EQ(AnalyseVerb(7, "xyz"), 0);
}

}  // namespace
}  // namespace tamlor
