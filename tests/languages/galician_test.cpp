// Galician beyond the golden table: the joining of stem and ending, the
// reflexive pronoun, the analysis of an infinitive, the rule table and the
// verb list.
#include <gtest/gtest.h>

#include <string>

#include "kernel/code_pages.h"
#include "kernel/engine.h"
#include "kernel/language_options.h"
#include "kernel/module_toolkit.h"
#include "kernel/rule_tables.h"
#include "kernel/verb_db.h"
#include "languages/romance/galician/conj_gal.h"
#include "languages/romance/galician/models_gal.h"
#include "languages/romance/galician/taiv_gal.h"

namespace tamlor {
namespace {

constexpr int kGalician = 6;

// The engine works in Windows-1252 while the literals here are UTF-8, so accented input goes in
// through W and results come back through U before they are compared. Pure ASCII literals have the
// same bytes in both and are passed as they stand.
Text W(const char* utf8) { return Utf8ToWin1252(utf8); }
std::string U(const Text& s) { return Win1252ToUtf8(s); }

class GalicianTest : public ::testing::Test {
 protected:
  // Runs once, before the first GalicianTest case. The plain ConjGal tests work on stems and rule
  // rows alone and don't open the database.
  static void SetUpTestSuite() {
    ASSERT_EQ(OpenVerbDatabase(TAMLOR_OUT_DIR "/selvan8/verb.db"), 0)
        << "verb.db is built from the languages' verb lists with the rest of the tree";
  }
  // The options are shared by the whole process, so each case starts from the defaults whatever
  // ran before it.
  void SetUp() override { ResetOptionsToDefaults(); }

  // verb in UTF-8.
  static TVerbRecord Analyse(const char* verb) { return Analyse8(W(verb)); }
  // For text already in Windows-1252, such as the exemplar table's verbs; sending those through W
  // would convert them twice.
  static TVerbRecord Analyse8(const Text& verb) {
    TVerbRecord rec;
    Taiv_gal::AnalyseVerb(kGalician, verb, rec);
    return rec;
  }
};

// A "+" marks a spelling change at the join and stands before the part that changed: pag + e gives
// "+pague", where the stem gains a u, but sa + iche gives "sa+íche", where only the ending gains
// an accent. An unchanged join such as "cante" has no mark. The rule item P{>ü} keeps the u that
// distingu + o otherwise loses.
TEST(ConjGal, JoinStem) {
  struct {
    const char* stem;
    const char* ending;
    int cls;
    const char* rule;
    const char* joined;
  } cases[] = {
      {"pag", "e", 1, "", "+pague"},         {"toc", "e", 1, "", "+toque"},
      {"averigu", "e", 1, "", "+averigüe"},  {"caz", "ei", 1, "", "+cacei"},
      {"cant", "e", 1, "", "cante"},         {"pag", "a", 1, "", "paga"},
      {"venc", "o", 2, "", "+venzo"},        {"venc", "e", 2, "", "vence"},
      {"distingu", "o", 3, "", "+distingo"}, {"distingu", "o", 3, "P{>ü}", "distinguo"},
      {"delinqu", "a", 3, "", "+delinca"},   {"sa", "iche", 6, "", "sa+íche"},
      {"sa", "ín", 6, "", "saín"},           {"x", "o", 0, "", "xo"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(U(Conj_gal::JoinStem(W(c.stem), W(c.ending), c.cls, W(c.rule))), c.joined)
        << c.stem << " + " << c.ending;
}

TEST(ConjGal, ClassesPronounsAndRules) {
  EXPECT_EQ(Conj_gal::VerbClass("cantar"), 1);
  EXPECT_EQ(Conj_gal::VerbClass("beber"), 2);
  EXPECT_EQ(Conj_gal::VerbClass(W("pór")), 2);
  EXPECT_EQ(Conj_gal::VerbClass("compor"), 2);
  EXPECT_EQ(Conj_gal::VerbClass("partir"), 3);
  // VerbClass has its own code for -ír; the analysis below records the same verb as class 3 with
  // subclass 1.
  EXPECT_EQ(Conj_gal::VerbClass(W("saír")), 6);
  EXPECT_EQ(Conj_gal::VerbClass("x"), 0);
  // The s of the first person plural drops before nos, and in a text of alternatives each one
  // between semicolons gets its pronoun.
  EXPECT_EQ(U(Conj_gal::AppendReflexive("lavamos", 1, 4)), "lavamonos");
  EXPECT_EQ(U(Conj_gal::AppendReflexive("lavo;lavei", 1, 1)), "lavome;laveime");
  EXPECT_EQ(U(Conj_gal::AppendReflexive("lavamos", 0, 4)), "lavamos");
  EXPECT_EQ(GetModelRule(kGalician, 0), "");
  EXPECT_EQ(GetModelRule(kGalician, 107), "");
  // A real model may have an empty rule, so empty text alone doesn't show that a model number is
  // unknown.
  EXPECT_EQ(GetModelRule(kGalician, Models_gal::kFalar), "");
  EXPECT_EQ(GetModelRule(kGalician, Models_gal::kTraer), "0r/2a{a>*oux}/2w");
}

TEST_F(GalicianTest, AnalyseVerb) {
  struct {
    const char* verb;
    const char* stem;
    int cls, sub, reflexive;
  } cases[] = {
      {"lavar-se", "lav", 1, 0, 1}, {"saír", "sa", 3, 1, 0},   {"traer", "tra", 2, 1, 0},
      {"ouvir", "o", 3, 1, 0},      {"pór", "poñ", 2, 0, 0},   {"compor", "compoñ", 2, 0, 0},
      {"cantar", "cant", 1, 0, 0},  {"beber", "beb", 2, 0, 0}, {"partir", "part", 3, 0, 0},
  };
  for (const auto& c : cases) {
    const TVerbRecord rec = Analyse(c.verb);
    EXPECT_EQ(U(rec.Stem), c.stem) << c.verb;
    EXPECT_EQ(rec.VerbClass, c.cls) << c.verb;
    EXPECT_EQ(rec.SubClass, c.sub) << c.verb;
    EXPECT_EQ(rec.Reflexive, c.reflexive) << c.verb;
  }
  EXPECT_EQ(Analyse("lavar-se").FoundInDatabase, 1);
  // Not listed: the model of the class, unless the guesser knows the ending.
  EXPECT_EQ(Analyse("xyzer").Model, Models_gal::kBeber);
  EXPECT_EQ(Analyse("xyzir").Model, Models_gal::kPartir);
  EXPECT_EQ(Analyse("xyzír").Model, Models_gal::kPartir);
  // Without an infinitive ending there is no class to fall back on, so the model stays 0.
  const TVerbRecord x = Analyse("xyz");
  EXPECT_EQ(x.Model, 0);
  EXPECT_EQ(x.FoundInDatabase, 0);
}

TEST_F(GalicianTest, EveryExemplarFollowsItsModel) {
  for (const auto& exemplar : Models_gal::kExemplars) {
    // Checked apart from the returned number, because 0 is a valid answer for a listed regular
    // verb. The number may also be negative, and only its size is compared with the model.
    bool found = false;
    Text rule;
    const int listed = LookUpVerb(kGalician, Text(exemplar.verb), "-se", found, rule);
    EXPECT_TRUE(found) << exemplar.verb;
    // The regular exemplars are listed with 0: the model of their class.
    if (listed != 0)
      EXPECT_EQ(listed < 0 ? -listed : listed, exemplar.model) << exemplar.verb;
    else
      EXPECT_EQ(Analyse8(Text(exemplar.verb)).Model, exemplar.model) << exemplar.verb;
  }
}

// A form that carries its enclitic pronoun (lavome, lavarme-ei) gets no
// pronoun in the column beside it; a verb without one keeps its subjects.
TEST_F(GalicianTest, AnEncliticPronounIsNotRepeatedBesideItsForm) {
  for (int code : {0, 1, 2, 4, 5, 8}) {
    uint8_t found = 0;
    // Six empty entries, one for each person, so the column keeps its shape.
    EXPECT_EQ(GetTenseForms(kGalician, code, "lavar-se", true, found), "//////") << code;
  }
  uint8_t found = 0;
  EXPECT_EQ(GetTenseForms(kGalician, 0, "lavar", true, found),
            W("eu/ti/el/n\xC3\xB3s/v\xC3\xB3s/eles/"));
}

TEST_F(GalicianTest, VerbList) {
  // A lower bound, so the list can grow without touching the test.
  EXPECT_GE(VerbCount(kGalician), 2500);
  EXPECT_EQ(AnalyseVerb(kGalician, "xyz"), 0);
}

}  // namespace
}  // namespace tamlor
