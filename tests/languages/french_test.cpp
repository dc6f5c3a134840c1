// French beyond the golden table: the joining of stem and ending, the
// analysis of an infinitive (reflexive "se " and "s'"), the choice of the
// auxiliary, the pronoun column with its elision, the tenses the French
// layout shows, and the verb list.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "kernel/code_pages.h"
#include "kernel/engine.h"
#include "kernel/module_toolkit.h"
#include "kernel/pronoun_column.h"
#include "kernel/rule_tables.h"
#include "kernel/verb_db.h"
#include "languages/romance/french/conj_fra.h"
#include "languages/romance/french/models_fra.h"
#include "languages/romance/french/taiv_fra.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

constexpr int kFrench = 3;

class FrenchTest : public LanguageFormsTest<kFrench, &Taiv_fra::AnalyseVerb> {
 protected:
  // The pronoun column beside tense `code` of a verb.
  static std::string Pronouns(const char* verb, int code) {
    uint8_t found = 0;
    return U(GetTenseForms(kFrench, code, W(verb), true, found));
  }
};

TEST(ConjFra, JoinStem) {
  struct {
    const char* stem;
    const char* ending;
    const char* joined;
  } cases[] = {
      {"plac", "ons", "+plaçons"},    {"plac", "ez", "placez"},
      {"neig", "ait", "+neigeait"},   {"argu", "ez", "+arguëz"},
      {"argu", "ons", "arguons"},     {"mang", "e", "mange"},
      {"mang", "èrent", "mangèrent"}, {"commenc", "âmes", "+commençâmes"},
      {"parl", "", "parl"},           {"", "ons", "ons"},
      {"fini", "ssons", "finissons"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(U(Conj_fra::JoinStem(W(c.stem), W(c.ending))), c.joined)
        << c.stem << " + " << c.ending;
}

TEST(ConjFra, ClassesAndRules) {
  struct {
    int model;
    int group;
  } groups[] = {{0, 0},   {1, 3},   {2, 3},   {3, 1},   {31, 1},  {32, 2},  {34, 1},
                {40, 3},  {57, 4},  {69, 4},  {91, 2},  {109, 3}, {117, 1}, {119, 2},
                {126, 3}, {127, 1}, {129, 1}, {130, 3}, {131, 0}};
  for (const auto& g : groups) EXPECT_EQ(Conj_fra::VerbGroup(g.model), g.group) << g.model;
  EXPECT_EQ(Conj_fra::Circumflex('a'), '\xE2');
  EXPECT_EQ(Conj_fra::Circumflex('u'), '\xFB');
  EXPECT_EQ(Conj_fra::Circumflex('x'), 'x');
  EXPECT_EQ(GetModelRule(kFrench, Models_fra::kAller),
            "E/1s{all>vais,vas,va,allons,allez,vont,}/1d{ll>ill*}/5a{aller>ir*}");
  EXPECT_EQ(GetModelRule(kFrench, Models_fra::kParler), "");
  EXPECT_EQ(GetModelRule(kFrench, 131), "");
  EXPECT_EQ(GetModelRule(kFrench, 0), "");
}

TEST_F(FrenchTest, AnalyseVerb) {
  const TVerbRecord lever = Analyse("se lever");
  EXPECT_EQ(lever.Stem, "lever");
  EXPECT_EQ(lever.Reflexive, 1);
  EXPECT_EQ(lever.Auxiliary, 2);
  EXPECT_EQ(lever.FoundInDatabase, 1);
  EXPECT_EQ(lever.VerbClass, 1);

  const TVerbRecord asseoir = Analyse("s'asseoir");
  EXPECT_EQ(asseoir.Stem, "asseoir");
  EXPECT_EQ(asseoir.Model, Models_fra::kAsseoir);
  EXPECT_EQ(asseoir.Reflexive, 1);
  EXPECT_EQ(asseoir.Auxiliary, 2);

  // Not listed: the guesser's model by the ending, or none.
  const TVerbRecord guessed = Analyse("xyzer");
  EXPECT_EQ(guessed.Model, Models_fra::kParler);
  EXPECT_EQ(guessed.FoundInDatabase, 0);
  EXPECT_EQ(Analyse("xyzir").Model, Models_fra::kFinir);
  const TVerbRecord none = Analyse("xyz");
  EXPECT_EQ(none.Model, 0);
  EXPECT_EQ(none.VerbClass, 0);
  EXPECT_EQ(none.Auxiliary, 1);
  EXPECT_EQ(Analyse("se xyz").Reflexive, 1);
  EXPECT_EQ(Analyse("se xyz").Auxiliary, 1);  // no model, no auxiliary choice
  // A text longer than a stem is cut to 30 characters first.
  EXPECT_EQ(Analyse("anticonstitutionnellementisser").Stem.size(), 30u);
  EXPECT_EQ(Analyse("anticonstitutionnellementissera").Stem, "anticonstitutionnellementisser");
}

// The auxiliary: 1 avoir, 2 être, 3 both; the model's E, the verb's own E, A
// or 2, and être for every reflexive verb.
TEST_F(FrenchTest, Auxiliary) {
  struct {
    const char* verb;
    int auxiliary;
  } cases[] = {
      {"parler", 1},   {"avoir", 1},     {"\xC3\xAAtre", 1}, {"aller", 2},   {"venir", 2},
      {"arriver", 2},  {"tomber", 2},    {"tenir", 1},       {"obtenir", 1}, {"pr\xC3\xA9venir", 1},
      {"passer", 3},   {"sortir", 3},    {"descendre", 3},   {"monter", 3},  {"se laver", 2},
      {"se tenir", 2}, {"s'appeler", 2}, {"xyzer", 1}};
  for (const auto& c : cases) EXPECT_EQ(Analyse(c.verb).Auxiliary, c.auxiliary) << c.verb;
  EXPECT_EQ(Forms("arriver", 10),
            "suis arrivé(e)/es arrivé(e)/est arrivé(e)/sommes arrivé(e)s/êtes arrivé(e)(s)/sont "
            "arrivé(e)s/");
  EXPECT_EQ(Forms("se laver", 17),
            "serais lavé(e)/serais lavé(e)/serait lavé(e)/serions lavé(e)s/seriez "
            "lavé(e)(s)/seraient lavé(e)s/");
  EXPECT_EQ(Forms("descendre", 32), "ayant descendu;étant descendu(e)/");
}

// "je" elides before a vowel or h; a reflexive verb keeps its row and elides
// "me" only; the particle en of s'en aller follows the reflexive pronouns.
TEST_F(FrenchTest, PronounColumn) {
  struct {
    const char* verb;
    int code;
    const char* pronouns;
  } cases[] = {
      {"aimer", 0, "j'/tu/il;elle/ns/vs/ils;elles/"},
      {"s'appeler", 0, "je m'/tu te/il se; elle se/ns ns/vs vs/ils se;elles se/"},
      {"se lever", 0, "je me/tu te/il se; elle se/ns ns/vs vs/ils se;elles se/"},
      {"s'habiller", 2, "je m'/tu te/il se; elle se/ns ns/vs vs/ils se;elles se/"},
      {"se lever", 10, "je me/tu te/il se; elle se/ns ns/vs vs/ils se;elles se/"},
      {"habiter", 0, "j'/tu/il;elle/ns/vs/ils;elles/"},
      {"ha\xC3\xAFr", 0, "je/tu/il;elle/ns/vs/ils;elles/"},
      {"parler", 10, "j'/tu/il;elle/ns/vs/ils;elles/"},
      {"parler", 0, "je/tu/il;elle/ns/vs/ils;elles/"},
      {"parler", 22, "/"},
      {"s'en aller", 0,
       "je m'en/tu t'en/il s'en; elle s'en/ns ns en/vs vs en/ils s'en;elles s'en/"},
      {"s'en aller", 20, "/"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Pronouns(c.verb, c.code), c.pronouns) << c.verb << " " << c.code;
}

// The tenses the French page lays out have forms; the other codes have none.
TEST_F(FrenchTest, EveryCodeOfTheLayoutAndNoOther) {
  const std::set<int> layout = {20, 30, 23, 32, 22, 0, 10, 2, 12, 4,
                                14, 5,  15, 1,  11, 3, 13, 7, 17, 8};
  for (const char* verb : {"parler", "venir", "passer", "se lever"})
    for (int code = 0; code <= 40; ++code)
      EXPECT_EQ(Forms(verb, code).empty(), layout.count(code) == 0) << verb << " " << code;
}

// Routine edges the dispatch does not reach.
TEST_F(FrenchTest, RoutineEdges) {
  TVerbRecord parler = Analyse("parler");
  parler.Mood = 1;
  parler.TenseVariant = 1;
  EXPECT_EQ(Taiv_fra::PreteriteStemTenses(parler), "//////");

  // A record without a model: bare stems, the imperfect endings for the
  // passé simple, the infinitive with the future endings.
  TVerbRecord bare;
  bare.LanguageId = kFrench;
  bare.Stem = "xyzab";
  EXPECT_EQ(Taiv_fra::Present(bare), "xyz/xyz/xyz/xyz/xyz/xyz/");
  EXPECT_EQ(Taiv_fra::PreteriteStemTenses(bare), "xyzais/xyzais/xyzait/xyzions/xyziez/xyzaient/");
  bare.TenseVariant = 1;
  EXPECT_EQ(Taiv_fra::FutureAndConditional(bare),
            "xyzabai/xyzabas/xyzaba/xyzabons/xyzabez/xyzabont/");
  EXPECT_EQ(Taiv_fra::Participle(bare), "xyz/");

  // A present form longer than 36 characters is cut.
  TVerbRecord longer = Analyse("parler");
  longer.Stem = W("abcdefghijklmnopqrstuvwxyzabcdefghijer");
  EXPECT_EQ(GetSlashItem(Taiv_fra::Present(longer), 4).size(), 36u);
}

// Own rule items of the verb list: infinitive and participle overrides,
// third-person verbs.
TEST_F(FrenchTest, OwnRuleItems) {
  EXPECT_EQ(Forms("inclure", 22), "inclus/");
  EXPECT_EQ(Forms("circoncire", 22), "circoncis/");
  EXPECT_EQ(Forms("falloir", 5),
            "_*faudr*ai/_*faudr*as/*faudr*a/_*faudr*ons/_*faudr*ez/_*faudr*ont/");
  EXPECT_EQ(Forms("pleuvoir", 2), "_pleuvais/_pleuvais/pleuvait/_pleuvions/_pleuviez/pleuvaient/");
}

// The own items no listed verb carries, on made records: 0a rewrites the
// infinitive, 0b adds a second one, 6a replaces the present participle, 4b
// adds a second past participle.
TEST_F(FrenchTest, OwnItemsNoListedVerbCarries) {
  TVerbRecord asseoir = Analyse("asseoir");
  asseoir.Rule = "0a{eoir>oir}";
  EXPECT_EQ(U(Taiv_fra::Infinitive(asseoir)), "assoir/");
  asseoir.Rule = "0b{>assoir}";
  EXPECT_EQ(U(Taiv_fra::Infinitive(asseoir)), "asseoir;assoir/");

  TVerbRecord seoir = Analyse("seoir");
  seoir.Rule =
      W("6a{>s\xC3\xA9"
        "ant}");
  EXPECT_EQ(U(Taiv_fra::SecondParticiple(seoir)),
            "s\xC3\xA9"
            "ant/");

  TVerbRecord absoudre = Analyse("absoudre");
  const std::string absous = U(Taiv_fra::Participle(absoudre));
  absoudre.Rule = "4b{>absout}";
  EXPECT_EQ(U(Taiv_fra::Participle(absoudre)), absous.substr(0, absous.size() - 1) + ";absout/");
}

TEST_F(FrenchTest, EveryExemplarFollowsItsModel) {
  ExpectExemplarsListed(Models_fra::kExemplars, "se ");
}

TEST_F(FrenchTest, VerbList) {
  EXPECT_GE(VerbCount(kFrench), 6000);
  bool found = false;
  Text rule;
  EXPECT_EQ(LookUpVerb(kFrench, "avoir", "se ", found, rule), Models_fra::kAvoir);
  EXPECT_TRUE(found);
  EXPECT_EQ(LookUpVerb(kFrench, "\xEAtre", "se ", found, rule), Models_fra::kEtre);
  EXPECT_TRUE(found);
  EXPECT_EQ(AnalyseVerb(kFrench, "maison"), 0);
}

}  // namespace
}  // namespace tamlor
