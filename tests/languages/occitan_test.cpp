// Occitan beyond the golden table: the joining of stem and ending, the class
// and accent helpers, the analysis of an infinitive, the choice of the
// auxiliary (an own "I" gives both and marks no person unused), the model
// steps the table romance/occitan/golden.txt does not reach, and the verb list.
#include <gtest/gtest.h>

#include <string>

#include "kernel/code_pages.h"
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/module_toolkit.h"
#include "kernel/rule_tables.h"
#include "kernel/verb_db.h"
#include "languages/romance/occitan/conj_occ.h"
#include "languages/romance/occitan/models_occ.h"
#include "languages/romance/occitan/taiv_occ.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

class OccitanTest : public LanguageFormsTest<8, &Taiv_occ::AnalyseVerb> {};

TEST(ConjOcc, JoinStem) {
  const JoinCase cases[] = {
      {"manc", "e", 1, "manqu+e"},   {"pag", "em", 1, "pag+uem"},
      {"manj", "e", 1, "mang+e"},    {"començ", "e", 1, "comenc+e"},
      {"coc", "ent", 5, "coqu+ent"}, {"venc", "a", 4, "+vença"},
      {"fug", "a", 2, "+fuja"},      {"venc", "ut", 4, "+vençut"},
      {"venc", "a", 6, "venca"},     {"fin", "issi", 7, "finissi"},
      {"manc", "a", 1, "manca"},     {"venc", "i", 4, "venci"},
      {"manc", "", 1, "manc"},       {"", "e", 1, "e"},
      {"manc", "se", 1, "mancse"},
  };
  ExpectJoins(&Conj_occ::JoinStem, cases);
}

TEST(ConjOcc, ClassesAccentsAndRules) {
  struct {
    const char* infinitive;
    int cls;
  } classes[] = {{"cantar", 1}, {"dormir", 2},  {"traïr", 3},  {"aver", 4},
                 {"venir", 4},  {"devenir", 4}, {"vendre", 5}, {"prene", 6},
                 {"aprene", 6}, {"xyz", 0},     {"", 0}};
  for (const auto& c : classes)
    EXPECT_EQ(Conj_occ::ConjugationClass(W(c.infinitive)), c.cls) << c.infinitive;

  EXPECT_EQ(U(Conj_occ::FindAccentedVowel(W("conéiss"))), "é");
  EXPECT_EQ(U(Conj_occ::FindAccentedVowel(W("mòu"))), "ò");
  EXPECT_EQ(Conj_occ::FindAccentedVowel("cant"), "");
  EXPECT_EQ(U(Conj_occ::RemoveAccent(W("pòd"), W("ò"))), "pod");
  EXPECT_EQ(U(Conj_occ::RemoveAccent(W("pèrd"), "")), "pèrd");
  EXPECT_EQ(U(Conj_occ::RemoveAccent(W("pèrd"), "x")), "pèrd");
  EXPECT_EQ(U(Conj_occ::RemoveAccent(W("cantàvem"), W("à"))), "cantavem");

  EXPECT_EQ(U(GetModelRule(8, Models_occ::kAnar)),
            "E/1s{an>*vau/*vas/*va/anam/anatz/*van/}/7b{an>*vai}");
  EXPECT_EQ(GetModelRule(8, Models_occ::kCantar), "");
  EXPECT_EQ(GetModelRule(8, 0), "");
  EXPECT_EQ(GetModelRule(8, 106), "");
}

TEST_F(OccitanTest, AnalyseVerb) {
  const TVerbRecord lav = Analyse("se lavar");
  EXPECT_EQ(lav.Stem, "lav");
  EXPECT_EQ(lav.Reflexive, 1);
  EXPECT_EQ(lav.VerbClass, 1);
  EXPECT_EQ(lav.FoundInDatabase, 1);
  EXPECT_EQ(Analyse("s'amusar").Stem, "amus");
  EXPECT_EQ(Analyse("s'amusar").Reflexive, 1);
  EXPECT_EQ(Analyse("lavar").Reflexive, 0);
  EXPECT_EQ(Analyse("xse lavar").Reflexive, 0);  // "se " only at the very start

  const TVerbRecord finir = Analyse("finir");
  EXPECT_EQ(finir.Stem, "fin");
  EXPECT_EQ(finir.VerbClass, 7);
  EXPECT_EQ(Analyse("prene").Stem, "pren");
  EXPECT_EQ(Analyse("prene").VerbClass, 6);
  const TVerbRecord esser = Analyse("èsser");
  EXPECT_EQ(U(esser.Stem), "èss");
  EXPECT_EQ(esser.VerbClass, 4);
  EXPECT_EQ(esser.Auxiliary, 2);
  EXPECT_EQ(Analyse("aver").Stem, "av");
  // tenir reads as tener (its own "0x"): class 4, and its infinitive stays tenir.
  const TVerbRecord tenir = Analyse("tenir");
  EXPECT_EQ(tenir.Stem, "ten");
  EXPECT_EQ(tenir.VerbClass, 4);
  EXPECT_EQ(Forms("tenir", 20), "tenir/");

  // The accent vowel of the "0p" models, and of no other.
  Analyse("mòure");
  EXPECT_EQ(U(Conj_occ::OccitanAccentVowel), "ò");
  Analyse("conéisser");
  EXPECT_EQ(U(Conj_occ::OccitanAccentVowel), "é");

  // Not listed: the guesser; nothing for -er, nothing without a class ending.
  EXPECT_EQ(Analyse("xyzar").Model, Models_occ::kCantar);
  EXPECT_EQ(Analyse("xyzir").Model, Models_occ::kFinir);
  EXPECT_EQ(Analyse("xyzer").Model, 0);
  const TVerbRecord x = Analyse("xyz");
  EXPECT_EQ(x.Model, 0);
  EXPECT_EQ(x.FoundInDatabase, 0);
}

// The auxiliary: aver; èsser by an "E" of the model or the own rule (and for
// a reflexive verb); both by an own "I".
TEST_F(OccitanTest, Auxiliary) {
  struct {
    const char* verb;
    int auxiliary;
  } cases[] = {{"cantar", 1},   {"èsser", 2},  {"anar", 2}, {"venir", 2}, {"arribar", 2},
               {"se lavar", 2}, {"passar", 3}, {"aver", 1}, {"xyzar", 1}};
  for (const auto& c : cases) EXPECT_EQ(Analyse(c.verb).Auxiliary, c.auxiliary) << c.verb;
  EXPECT_EQ(
      Forms("arribar", 10),
      "soi arribat/ès arribat;sès arribat/es arribat/sèm arribats/sètz arribats/son arribats/");
}

// An own "I" means both auxiliaries here: every compound person holds the
// aver and the èsser form, and no simple person is marked not in use.
TEST_F(OccitanTest, OwnRuleIGivesBothAuxiliaries) {
  EXPECT_EQ(Forms("passar", 10),
            "ai passat;soi passat/as passat;ès passat;sès passat/a passat;es passat/"
            "avèm passat;sèm passats/avètz passat;sètz passats/an passat;son passats/");
  for (int code : {11, 12, 13, 14, 15, 17}) {
    const std::string forms = Forms("passar", code);
    EXPECT_NE(forms.find("passat;"), std::string::npos) << code << ": " << forms;
    EXPECT_NE(forms.find(" passats/"), std::string::npos) << code << ": " << forms;
  }
  EXPECT_EQ(Forms("passar", 30), "aver passat;èsser passat/");
  EXPECT_EQ(Forms("passar", 31), "avent passat;essent passat/");
  for (int code : {0, 1, 2, 3, 4, 5, 7, 8}) {
    const std::string forms = Forms("passar", code);
    EXPECT_EQ(forms.find('_'), std::string::npos) << code << ": " << forms;
  }
  EXPECT_EQ(Forms("passar", 0), "passi/passas/passa/passam/passatz/passan/");
  // The kernel's own meaning of the item stays for the other languages.
  const Text forms = "a/b/c/d/e/f/";
  EXPECT_EQ(
      MarkUnusedPersons("", "I", forms, FindLanguageDescriptor(8)->Has(kOwnRuleIBothAuxiliaries)),
      forms);
  EXPECT_EQ(
      MarkUnusedPersons("", "I", forms, FindLanguageDescriptor(4)->Has(kOwnRuleIBothAuxiliaries)),
      "_a/_b/c/_d/_e/_f/");
  EXPECT_EQ(
      MarkUnusedPersons("", "U", forms, FindLanguageDescriptor(8)->Has(kOwnRuleIBothAuxiliaries)),
      "_a/_b/c/_d/_e/f/");
  EXPECT_EQ(Forms("plòure", 0), "_pl+ò*vi/_pl+ò*ves/pl+òu/_plo*vèm/_plo*vètz/pl+ò*von/");
}

// Model steps no listed verb of the golden table reaches.
TEST_F(OccitanTest, ModelSteps) {
  TVerbRecord rec;
  rec.LanguageId = 8;
  rec.Model = 29;  // "1a{o>½+uè}/1z/1q": the older form first, then the inchoative one
  rec.VerbClass = 2;
  rec.Stem = "sort";
  EXPECT_EQ(
      U(Taiv_occ::Present(rec)),
      "s½+uèrti;sortissi/s½+uèrtes;sortisses/s½+uèrt;sortís/sortèm½;sortissèm/sortètz½;sortissètz/"
      "s½+uèrton;sortisson/");
  rec.Mood = 1;
  EXPECT_EQ(U(Taiv_occ::Present(rec)),
            "s½+uèrta;sortisca/s½+uèrtas;sortiscas/s½+uèrta;sortisca/sortam½;sortiscam/"
            "sortatz½;sortiscatz/"
            "s½+uèrtan;sortiscan/");
  rec.TenseVariant = 1;
  EXPECT_EQ(Taiv_occ::PreteriteStemTenses(rec), "//////");

  // "8a": the ending goes in before a piece that follows the class ending.
  TVerbRecord piece;
  piece.LanguageId = 8;
  piece.Model = 100;  // "1a{o>+ò}/8a{ar->-}"
  piece.VerbClass = 0;
  piece.Stem = "portar-se";
  EXPECT_EQ(U(Taiv_occ::Present(piece)),
            "p+òrti-se/p+òrtas-se/p+òrta-se/portam-se/portatz-se/p+òrtan-se/");
  EXPECT_EQ(U(Taiv_occ::Past(piece)),
            "portavi-se/portavas-se/portava-se/portàvem-se/portàvetz-se/portavan-se/");
  EXPECT_EQ(U(Taiv_occ::Participle(piece)), "portat-se/");
  EXPECT_EQ(U(Taiv_occ::Gerund(piece)), "portant-se/");

  // A reflexive verb's participle is not in use on its own.
  EXPECT_EQ(Forms("se lavar", 22), "_lavat/");
  EXPECT_EQ(Forms("lavar", 22), "lavat/");
}

// The reflexive pronouns elide before a vowel and take the particle en of a
// verb such as s'enanar; the imperative carries them behind its forms.
TEST_F(OccitanTest, ReflexivePronounColumn) {
  struct {
    const char* verb;
    int code;
    const char* pronouns;
  } cases[] = {
      {"se lavar", 0, "me/te/se/nos/vos/se/"},
      {"s'apelar", 0, "m'/t'/s'/nos/vos/s'/"},
      {"s'apelar", 14, "me/te/se/nos/vos/se/"},
      {"s'enanar", 0, "me'n/te'n/se'n/nos n'/vos n'/se'n/"},
      {"s'enanar", 4, "me n'/te n'/se n'/nos n'/vos n'/se n'/"},
      {"enanar", 14, "me'n/te'n/se'n/nos ne/vos ne/se'n/"},
      {"s'enanar", 8, "//////"},
      {"anar", 0, "ieu/tu/el/nosautres/vosautres/eles/"},
  };
  for (const auto& c : cases) {
    uint8_t found = 0;
    EXPECT_EQ(U(GetTenseForms(8, c.code, W(c.verb), true, found)), c.pronouns)
        << c.verb << " " << c.code;
  }
}

TEST_F(OccitanTest, EveryExemplarFollowsItsModel) {
  ExpectExemplarsListed(Models_occ::kExemplars, "se");
}

TEST_F(OccitanTest, VerbList) {
  EXPECT_GE(VerbCount(8), 2000);
  bool found = false;
  Text rule;
  EXPECT_EQ(LookUpVerb(8, W("èsser"), "se", found, rule), 1);
  EXPECT_TRUE(found);
  EXPECT_EQ(LookUpVerb(8, "aver", "se", found, rule), 2);
  EXPECT_TRUE(found);
  // Every -er verb of the list has its model (the guesser has nothing for them).
  for (int i = 1; i <= VerbCount(8); ++i) {
    Text own;
    int32_t model = 0;
    const Text verb = GetVerbEntry(8, i, own, model);
    if (EndsWith(verb, "er")) {
      EXPECT_NE(model, 0) << U(verb);
    }
  }
  EXPECT_EQ(AnalyseVerb(8, "xyz"), 0);
}

}  // namespace
}  // namespace tamlor
