// Old Occitan beyond the golden table: the spelling rules of the join, the
// plain vowel, the class of an infinitive, the analysis, the steps of the
// model rules, the reference paradigms of the grammars and the verb list.
#include <gtest/gtest.h>

#include "languages/romance/old_occitan/conj_ooc.h"
#include "languages/romance/old_occitan/taiv_ooc.h"
#include "tests/common/language_forms_test.h"
#include "tests/common/reference_table.h"

namespace tamlor {
namespace {

using OldOccitanTest = LanguageFormsTest<55, &Taiv_ooc::AnalyseVerb>;

TEST(ConjOoc, JoinEnding) {
  const JoinCase cases[] = {
      {"toc", "éi", 1, "toqu+éi"},  {"toc", "a", 1, "toca"},          {"preg", "ém", 1, "preg+uém"},
      {"manj", "ém", 1, "mang+ém"}, {"començ", "ét", 1, "comenc+ét"}, {"venc", "a", 3, "+vença"},
      {"venc", "ém", 3, "vencém"},  {"fug", "a", 2, "+fuja"},         {"vei", "ía", 4, "ve+ía"},
      {"plaz", "z", 3, "plaz+"},    {"vend", "", 4, "vent+"},         {"puj", "", 1, "pui+"},
      {"plaz", "", 3, "plas+"},     {"cant", "", 1, "cant"},          {"", "as", 1, "as"},
      {"cant", "as", 0, "cantas"},
  };
  ExpectJoins(Conj_ooc::JoinEnding, cases);
}

TEST(ConjOoc, PlainVowelAndClass) {
  EXPECT_EQ(U(Conj_ooc::PlainVowel(W("cantém"), W("é")[0])), "cantem");
  EXPECT_EQ(U(Conj_ooc::PlainVowel(W("áá"), W("á")[0])), "áa");
  EXPECT_EQ(U(Conj_ooc::PlainVowel(W("cantém"), 'e')), "cantém");
  EXPECT_EQ(U(Conj_ooc::PlainVowel(W("cant"), W("í")[0])), "cant");
  const struct {
    const char* word;
    int cls;
  } cases[] = {{"cantar", 1}, {"partir", 2}, {"aver", 3}, {"vendre", 4}, {"cantat", 0}, {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(Conj_ooc::InfinitiveClass(W(c.word)), c.cls) << c.word;
}

TEST_F(OldOccitanTest, AnalyseVerb) {
  const struct {
    const char* verb;
    const char* stem;
    int model;
    int cls;
    bool listed;
  } cases[] = {{"cantar", "cant", 3, 1, true},    {"esser", "es", 1, 3, true},
               {"eser", "es", 1, 3, true},        {"aver", "av", 2, 3, true},
               {"vendre", "vend", 31, 4, true},   {"penedir", "pened", 24, 2, true},
               {"bastir", "bast", 24, 2, false},  {"temer", "tem", 31, 3, false},
               {"cantat", "cantat", 0, 0, false}, {"", "", 0, 0, false}};
  for (const auto& c : cases) {
    const TVerbRecord rec = Analyse(c.verb);
    EXPECT_EQ(U(rec.Stem), c.stem) << c.verb;
    EXPECT_EQ(rec.Model, c.model) << c.verb;
    if (c.model != 0) {
      EXPECT_EQ(rec.VerbClass, c.cls) << c.verb;
    }
    EXPECT_EQ(rec.FoundInDatabase != 0, c.listed) << c.verb;
  }
}

// Steps of the model rules the golden table does not show: the fixed
// imperfect of esser, the past subjunctive on the first person plural of the
// preterite, the second conditional, the verb's own person items, the
// participles of -er and -re verbs.
TEST_F(OldOccitanTest, ModelSteps) {
  const FormsCase cases[] = {
      {"eser", 2, "*éra/*éras/*éra/*erám/*erátz;*eravás/*éran;*éron/"},
      {"esser", 9, "*fóra/*fóras/*fóra/*forám/*forátz/*fóran/"},
      {"esser", 22, "es*tát/"},
      {"dever", 9, "de*gra/de*gras/de*gra/de*grám/de*grátz/de*gran/"},
      {"dar", 0, "d*au/das/da/dám/dátz/dan/"},
      {"dar", 1, "d*o/d*os/d*o/dém/détz/don/"},
      {"venir", 1,
       "ve*nha;ve*nga/ve*nhas;ve*ngas/ve*nha;ve*nga/ve*nhám;ve*ngám/ve*nhátz;ve*ngátz/"
       "ve*nhan;ve*ngan/"},
      {"remaner", 0, "remanc*;rema*ing/remanz/reman/remaném/remanétz/remanon/"},
      {"auzir", 0, "au*g+/auz+/aus+/auzém/auzétz/auzon/"},
      {"vezer", 4, "v*i/v*ist/v*i/v*im/v*itz/v*iron/"},
      {"conquerer", 4, "conqu*is/conqu*isíst/conqu*is/conqu*isem/conqu*isetz/conqu*iséron/"},
      {"creire", 5, "creirái/creirás/creirá/creirém/creirétz/creirán/"},
      {"partir", 22, "partít/"},
      {"temer", 22, "temút/"},
      {"temer", 20, "témer/"},
      {"cantar", 10, ""},
  };
  ExpectForms(cases);
}

TEST_F(OldOccitanTest, ReferenceParadigmsOfTheGrammars) {
  const int rows = CheckReferenceTable(
      "romance/old_occitan", [](const std::string& verb, int code) { return Forms(verb, code); });
  EXPECT_EQ(rows, 29 * 12);  // an exemplar per model that has verbs, every layout code
}

TEST_F(OldOccitanTest, ExemplarsAreListedWithTheirModels) {
  const struct {
    int model;
    const char* verb;
  } exemplars[] = {
      {1, "esser"},     {2, "aver"},       {3, "cantar"},  {21, "anar"},    {22, "dar"},
      {23, "auzir"},    {24, "partir"},    {28, "colhir"}, {31, "vendre"},  {40, "saber"},
      {43, "dever"},    {47, "plazer"},    {49, "coire"},  {50, "vezer"},   {51, "traire"},
      {52, "faire"},    {53, "cazer"},     {55, "dire"},   {57, "aduire"},  {59, "aucire"},
      {62, "conoiser"}, {63, "creiser"},   {64, "venir"},  {65, "remaner"}, {66, "prendre"},
      {71, "valer"},    {75, "conquerer"}, {144, "beure"}, {148, "creire"}};
  ExpectExemplarsListed(exemplars, "se ");
}

}  // namespace
}  // namespace tamlor
