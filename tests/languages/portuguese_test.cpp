// Portuguese beyond the golden table: the joining of stem and ending by
// standard, the enclitic pronoun, the analysis of an infinitive, the person
// rewriting of model 92, the model steps no listed verb reaches, and the verb
// list.
#include <gtest/gtest.h>

#include <string>

#include "kernel/code_pages.h"
#include "kernel/engine.h"
#include "kernel/module_toolkit.h"
#include "kernel/rule_tables.h"
#include "kernel/verb_db.h"
#include "languages/romance/portuguese/conj_por.h"
#include "languages/romance/portuguese/models_por.h"
#include "languages/romance/portuguese/options.h"
#include "languages/romance/portuguese/taiv_por.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

// Checks Portuguese conjugation from the bottom up: string helpers that join stem and ending,
// attach pronouns and rewrite persons; the analysis that turns an infinitive into a record; then
// the tense routines that turn a record into forms. Forms come back as one string in which a slash
// closes each person and a semicolon separates alternatives, so an empty person still holds its
// place. The spelling standard is not an argument but a setting reached through
// PortugueseOptions(), which has to be set before the call it should affect. Steps that no listed
// verb reaches run on records filled or altered by hand.
class PortugueseTest : public LanguageFormsTest<2, &Taiv_por::AnalyseVerb> {};

// A leading "+" in the result marks a join that respelled the stem: "fic" + "e" gives "+fique",
// while "fal" + "e" stays "fale". The own rule can block a respelling: "distingu" + "o" loses its
// u, but with P{u>ü} under standard 1 it keeps it.
TEST_F(PortugueseTest, JoinStem) {
  struct {
    const char* stem;
    const char* ending;
    int cls;
    const char* ownRule;
    int brazil;
    const char* joined;
  } cases[] = {
      {"fic", "e", 1, "", 1, "+fique"},
      {"pag", "e", 1, "", 1, "+pague"},
      {"começ", "e", 1, "", 1, "+comece"},
      {"averigu", "e", 1, "", 1, "+averigüe"},
      {"fal", "e", 1, "", 1, "fale"},
      {"conhec", "a", 2, "", 1, "+conheça"},
      {"proteg", "o", 2, "", 1, "+protejo"},
      {"distingu", "o", 3, "", 1, "+distingo"},
      {"distingu", "o", 3, "P{u>ü}", 1, "distinguo"},
      {"delinqu", "a", 3, "", 1, "+delinca"},
      {"argü", "o", 3, "P{u>ü}", 2, "+arguo"},
      {"conhec", "e", 2, "", 1, "conhece"},
      {"abenço", "o", 1, "", 0, "abençoo"},
      {"abenço", "o", 1, "", 1, "abençoo"},  // Brazil too since 2009
      {"abenço", "o", 1, "", 3, "abençoo"},
      {"abenço", "a", 1, "", 3, "abençoa"},
      {"x", "o", 0, "", 1, "xo"},
  };
  for (const auto& c : cases) {
    // JoinStem takes no standard as an argument, so each row sets its own before the call;
    // otherwise it would run under the previous row's.
    PortugueseOptions().orthography = static_cast<uint8_t>(c.brazil);
    EXPECT_EQ(U(Conj_por::JoinStem(W(c.stem), W(c.ending), c.cls, W(c.ownRule))), c.joined)
        << c.stem << " + " << c.ending << " (" << c.brazil << ")";
  }
}

TEST(ConjPor, PronounsClassesAndRules) {
  // The final s of the verb drops before -nos, so "lavamos" becomes "lavamo-nos"; with the
  // reflexive flag 0 the form passes through unchanged.
  EXPECT_EQ(Conj_por::AttachPronoun("lavamos", 1, 4), "lavamo-nos");
  EXPECT_EQ(Conj_por::AttachPronoun("lava", 1, 3), "lava-se");
  EXPECT_EQ(Conj_por::AttachPronoun("lava", 0, 3), "lava");
  EXPECT_EQ(Conj_por::ReflexivePronoun(1, 5), "-vos");
  EXPECT_EQ(Conj_por::ReflexivePronoun(0, 5), "");
  EXPECT_EQ(Conj_por::EndingClass("falar"), 1);
  EXPECT_EQ(Conj_por::EndingClass("comer"), 2);
  // Verbs in -or, with or without the circumflex, count as class 2 together with -er; a word
  // without an infinitive ending gives 0.
  EXPECT_EQ(Conj_por::EndingClass(W("pôr")), 2);
  EXPECT_EQ(Conj_por::EndingClass("compor"), 2);
  EXPECT_EQ(Conj_por::EndingClass("partir"), 3);
  EXPECT_EQ(Conj_por::EndingClass("casa"), 0);
  EXPECT_EQ(Conj_por::EndingClass(""), 0);
  for (int model : {17, 25, 44, 56, 66, 70}) EXPECT_TRUE(Conj_por::AccentedModel(model)) << model;
  for (int model : {0, 14, 69, 72}) EXPECT_FALSE(Conj_por::AccentedModel(model)) << model;
  EXPECT_EQ(U(GetModelRule(2, Models_por::kTer)),
            "1s{t>tenho,tens,tem,temos,tendes,têm,}/1f{t>tenh}/2b{t>tiv,tev,}");
  // This entry holds a remark instead of rule items, yet ModelSteps still gets present forms from
  // model 87.
  EXPECT_EQ(U(GetModelRule(2, 87)), "ei käytössä");
  for (int16_t model : {0, 1, 14, 106, -3}) EXPECT_EQ(GetModelRule(2, model), "") << model;
}

// Each person has its own replacement for "nsi": from "dansi", person 1 gets "dammim" and person 4
// "dannos", while persons 3 and 6 keep the letters and gain only the "*".
TEST(ConjPor, RewriteNsi) {
  const Text forms = "dansi/dansi/dansi/dansi/dansi/dansi/";
  EXPECT_EQ(Conj_por::RewriteNsi(forms, 1), "*dammim/*danti/*dansi/*dannos/*danvos/*dansi/");
  // With 2 as the last argument person 1 is emptied but its slash stays, which keeps the other
  // persons in position.
  EXPECT_EQ(Conj_por::RewriteNsi(forms, 2), "/*danti/*dansi/*dannos/*danvos/*dansi/");
  // Empty input still yields six persons, each with a bare marker.
  EXPECT_EQ(Conj_por::RewriteNsi("", 1), "*/*/*/*/*/*/");
}

TEST_F(PortugueseTest, AnalyseVerb) {
  const TVerbRecord lav = Analyse("lavar-se");
  EXPECT_EQ(lav.Stem, "lav");
  EXPECT_EQ(lav.Reflexive, 1);
  EXPECT_EQ(lav.VerbClass, 1);
  EXPECT_EQ(lav.Model, Models_por::kFalar);
  EXPECT_EQ(lav.FoundInDatabase, 1);

  const TVerbRecord por = Analyse("pôr");
  // The whole ending -ôr goes, leaving a single letter as the stem.
  EXPECT_EQ(por.Stem, "p");
  EXPECT_EQ(por.VerbClass, 2);
  EXPECT_EQ(por.Model, Models_por::kPor);
  EXPECT_EQ(Analyse("sair").SubClass, 1);
  EXPECT_EQ(Analyse("falar").SubClass, 0);

  // Not listed: the guesser, else the regular model of the class.
  EXPECT_EQ(Analyse("blablar").Model, Models_por::kFalar);
  EXPECT_EQ(Analyse("blabler").Model, Models_por::kComer);
  EXPECT_EQ(Analyse("blablir").Model, Models_por::kPartir);
  EXPECT_EQ(Analyse("blabluar").Model, Models_por::kFalar);     // atuo, atuas: regular
  EXPECT_EQ(Analyse("blabluir").Model, Models_por::kAtribuir);  // atribuis, atribui
  EXPECT_EQ(Analyse("blablguir").Model, 23);
  const TVerbRecord x = Analyse("xyz");
  EXPECT_EQ(x.Model, 0);
  EXPECT_EQ(x.FoundInDatabase, 0);

  // A listed verb with a P item: the stem turns Brazilian under 2 and 3 only.
  for (int brazil : {0, 1, 2, 3}) {
    // The standard must be set before the analysis, because the stem is already respelled there:
    // "actu" under 0 and 1, "atu" under 2 and 3.
    PortugueseOptions().orthography = static_cast<uint8_t>(brazil);
    EXPECT_EQ(Analyse("actuar").Stem, brazil >= 2 ? "atu" : "actu") << brazil;
  }
}

// A record of a model no listed verb follows, conjugated by the routine.
std::string Conjugate(Text (*routine)(TVerbRecord), int model, const char* stem, int cls,
                      int mood = 0) {
  // Analysis is bypassed, so the fields set below are the only ones that differ from a fresh
  // record.
  TVerbRecord rec;
  rec.LanguageId = 2;
  rec.Model = static_cast<uint8_t>(model);
  rec.Stem = W(stem);
  rec.VerbClass = static_cast<uint8_t>(cls);
  // Analysis would normally supply this flag; here it is derived from the model number.
  rec.SubClass = Conj_por::AccentedModel(model) ? 1 : 0;
  rec.Mood = static_cast<uint8_t>(mood);
  return U(routine(rec));
}

TEST_F(PortugueseTest, ModelSteps) {
  // Models 82-87: present persons 2, 3, 4 and 6 are not in use.
  for (int model : {82, 83, 84, 87})
    EXPECT_EQ(Conjugate(&Taiv_por::Present, model, "ab", 1),
              model == 84 || model == 87 ? "abo/_abas/_aba/_abamos/½abais/_abam/"
                                         : "*abo/_abas/_aba/_abamos/½abais/_abam/")
        << model;
  // The person rewriting acts on the stem inside the finished form: "dansi" + "o" turns into
  // "dammimo".
  EXPECT_EQ(Conjugate(&Taiv_por::Present, Models_por::kModel92, "dansi", 1),
            "*dammimo/*dantias/*dansia/*dannosamos/*½danvosais/*dansiam/");
  // Person 1 is empty in the imperative, the same shape RewriteNsi gives with 2.
  EXPECT_EQ(Conjugate(&Taiv_por::Imperative, Models_por::kModel92, "dansi", 1),
            "/*dantia/*dansie/*dannosemos/*½danvosai/*dansiem/");
  // Only persons 2, 3 and 6 gain a second alternative with e in the stem; the others keep the i
  // alone.
  EXPECT_EQ(Conjugate(&Taiv_por::Present, Models_por::kModel96, "sirv", 3),
            "sirvo/sirves;*serves/sirve;*serve/sirvimos/½sirvis/sirvem;*servem/");
  EXPECT_EQ(Conjugate(&Taiv_por::Past, Models_por::kModel75, "precav", 2),
            "_precavia/_precavias/precavia/_precavíamos/½_precavíeis/precaviam/");
}

// A form longer than the fixed lengths the routines once kept is kept whole.
TEST_F(PortugueseTest, LongFormsAreKeptWhole) {
  uint8_t found = 0;
  const Text verb = "desconstitucionalizar-se";
  const std::string forms = U(GetTenseForms(2, 3, verb, false, found));
  // The closing slash in the searched text proves that the end of the form was not cut off.
  EXPECT_NE(forms.find("desconstitucionalizássemo-nos/"), std::string::npos) << forms;
  // In the future the pronoun stands between the infinitive and the ending, which makes this form
  // longer still.
  EXPECT_NE(U(GetTenseForms(2, 5, verb, false, found)).find("½desconstitucionalizar-vos-eis/"),
            std::string::npos);
}

TEST_F(PortugueseTest, EveryExemplarFollowsItsModel) {
  for (const auto& exemplar : Models_por::kExemplars) {
    // Declared inside the loop so that a hit for one exemplar cannot count for the next.
    bool found = false;
    Text rule;
    EXPECT_EQ(LookUpVerb(2, Text(exemplar.verb), "-se", found, rule), exemplar.model)
        << exemplar.verb;
    EXPECT_TRUE(found) << exemplar.verb;
  }
}

TEST_F(PortugueseTest, VerbList) {
  // A lower bound, so that the list can grow without touching the test.
  EXPECT_GE(VerbCount(2), 4000);
  bool found = false;
  Text rule;
  EXPECT_EQ(LookUpVerb(2, "ter", "-se", found, rule), Models_por::kTer);
  EXPECT_TRUE(found);
  EXPECT_EQ(LookUpVerb(2, "haver", "-se", found, rule), Models_por::kHaver);
  EXPECT_TRUE(found);
  EXPECT_EQ(AnalyseVerb(2, "casa"), 0);
}

// The own item T (a second infinitive, from the stem with a substitution),
// which no listed verb carries: on a made record.
TEST_F(PortugueseTest, OwnItemTAddsASecondInfinitive) {
  TVerbRecord rec = Analyse("cotizar");
  EXPECT_EQ(U(Taiv_por::Infinitive(rec)), "cotizar/");
  // Replaces the own rule after the analysis, on this record alone; c>qu turns the stem "cotiz"
  // into "quotiz", and the new infinitive follows the regular one after a semicolon.
  rec.Rule = "T{c>qu}";
  EXPECT_EQ(U(Taiv_por::Infinitive(rec)), "cotizar;quotizar/");
}

}  // namespace
}  // namespace tamlor
