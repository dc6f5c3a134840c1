// Irish (30) beyond its golden table celtic/irish/golden.txt: the rule table's lookups, the
// slender test and the past prefix, the analysis of a dictionary form, and
// the verbal adjective's default endings on records made by hand, where a
// listed verb would hide them.
#include <gtest/gtest.h>

#include <string>

#include "kernel/tamlor_strings.h"
#include "languages/celtic/irish/taiv_ire.h"
#include "languages/germanic/germanic_rules.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

class IrishTest : public LanguageFormsTest<30, &Taiv_ire::AnalyseVerb> {};

TVerbRecord Record(int model, const char* stem, const char* rule = "") {
  TVerbRecord rec;
  rec.LanguageId = 30;
  rec.Model = static_cast<uint8_t>(model);
  rec.Stem = W(stem);
  rec.Rule = W(rule);
  return rec;
}

TEST(IrishRuleTable, Lookups) {
  // Models without a row, and the guessed "-ais" model that has none.
  EXPECT_EQ(C_ire::GetRule(7), "");
  EXPECT_EQ(C_ire::GetRule(43), "");
  EXPECT_EQ(C_ire::GetRule(21), "");

  // A form marker as the text to replace.
  Text from, to;
  ASSERT_TRUE(GetRuleTagSubstitution("1b", C_ire::GetRule(3), from, to));
  EXPECT_EQ(from, "+");
  EXPECT_EQ(to, "i");

  // téigh's row ends at its last whole item.
  const Text teigh = C_ire::GetRule(20);
  EXPECT_LE(teigh.size(), 255u);
  EXPECT_TRUE(EndsWith(teigh, W("/8a{téigh>*dul}"))) << U(teigh);

  // bí's imperative list: text in the second and fifth entries only.
  ASSERT_TRUE(GetRuleTagSubstitution("6a", C_ire::GetRule(30), from, to));
  EXPECT_EQ(CountSlashItems(to), 6);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(GetSlashItem(to, i).empty(), i != 2 && i != 5) << i;
}

TEST(IrishWords, SlenderAndPastPrefix) {
  struct Case {
    const char* word;
    bool slender;
    const char* prefixed;
  };
  const Case cases[] = {
      {"bris", true, "bhris"},   {"mol", false, "mhol"},
      {"ól", false, "d'ól"},     {"éist", true, "d'éist"},
      {"fág", false, "d'fhág"},  {"feic", true, "d'fheic"},
      {"lean", false, "lean"},   {"nasc", false, "nasc"},
      {"rith", true, "rith"},    {"ceannaigh", false, "cheannaigh"},  // "-aigh" counts as broad
      {"suigh", true, "shuigh"}, {"glan", false, "ghlan"},
      {"díol", false, "dhíol"},  {"", false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Taiv_ire::IsSlender(W(c.word)), c.slender) << c.word;
    EXPECT_EQ(U(Taiv_ire::PastPrefix(W(c.word))), c.prefixed) << c.word;
  }
}

TEST_F(IrishTest, AnalyseVerb) {
  const TVerbRecord bris = Analyse("bris");
  EXPECT_EQ(U(bris.Stem), "bris");
  EXPECT_EQ(bris.Model, 2);
  EXPECT_EQ(bris.FoundInDatabase, 1);
  EXPECT_EQ(bris.VerbClass, 0);

  // bí is built on its present stem tá.
  EXPECT_EQ(U(Analyse("bí").Stem), "tá");

  // Nothing is appended to the typed word: "bri" does not find "bris", and
  // a word ending in a vowel has no guess.
  const TVerbRecord bri = Analyse("bri");
  EXPECT_EQ(bri.Model, 0);
  EXPECT_EQ(bri.FoundInDatabase, 0);

  // An unlisted verb takes the guess by its ending.
  const TVerbRecord unlisted = Analyse("glórraigh");
  EXPECT_EQ(unlisted.Model, 4);
  EXPECT_EQ(unlisted.FoundInDatabase, 0);
}

TEST_F(IrishTest, EveryIrregularVerbIsListedUnderItsModel) {
  struct Exemplar {
    int model;
    const char* verb;
  };
  const Exemplar exemplars[] = {{14, "abair"},
                                {11, "beir"},
                                {12, "clois"},
                                {13,
                                 "d\xE9"
                                 "an"},
                                {15, "faigh"},
                                {16, "feic"},
                                {17, "ith"},
                                {18, "tabhair"},
                                {19, "tar"},
                                {20, "t\xE9igh"},
                                {30, "b\xED"}};
  ExpectExemplarsListed(exemplars, "");
}

TEST(IrishForms, VerbalAdjectiveDefaults) {
  struct Case {
    int model;
    const char* stem;
    const char* adjective;
  };
  const Case cases[] = {
      {2, "bris", "briste/"},          {1, "mol", "molta/"},
      {1, "fág", "fágtha/"},           {1, "croch", "crochta/"},
      {2, "tuig", "tuigthe/"},         {2, "rith", "rite/"},  // slender -th changed
      {4, "ceannaigh", "ceannaithe/"}, {5, "bailigh", "bailithe/"},
      {1, "stad", "stadta/"},  // no "i": broad
  };
  for (const Case& c : cases)
    EXPECT_EQ(U(Taiv_ire::VerbalAdjective(Record(c.model, c.stem))), c.adjective) << c.stem;
  // The verb's own items replace or add to the default.
  EXPECT_EQ(U(Taiv_ire::VerbalAdjective(Record(2, "cuir", "8a{>curtha}"))), "curtha/");
  EXPECT_EQ(U(Taiv_ire::VerbalAdjective(Record(1, "mol", "8b{>molaithe}"))), "molta;molaithe/");
}

TEST(IrishForms, DictionaryFormAndVerbalNoun) {
  // The dictionary form is the imperative's second person unless the verb
  // names its own.
  EXPECT_EQ(U(Taiv_ire::Infinitive(Record(1, "mol"))), "mol/");
  EXPECT_EQ(U(Taiv_ire::Infinitive(Record(1, "mol", "0a{>moladh}/0b{>mola}"))), "moladh;mola/");
  EXPECT_EQ(U(Taiv_ire::Infinitive(Record(30, "tá"))), "bí*/");
  // The verbal noun: the model's items, replaced or added to by the verb's.
  EXPECT_EQ(U(Taiv_ire::VerbalNoun(Record(1, "mol"))), "moladh/");
  EXPECT_EQ(U(Taiv_ire::VerbalNoun(Record(2, "cuir"))), "cu+r/");
  EXPECT_EQ(U(Taiv_ire::VerbalNoun(Record(2, "bris", "7a{>briseadh}/7b{>bristeacht}"))),
            "briseadh;bristeacht/");
}

TEST(IrishForms, VerbListsAddToThePersons) {
  // The verb's own "1m" adds its from-text and value before the pronoun is
  // appended; its "1q" adds after it.
  EXPECT_EQ(U(Taiv_ire::Present(Record(1, "tóg", "1m{tóg>/////aid/}/1q{tóg>//////thar/}"))),
            "tógaim/tógann tú/tógann sé/tógaimid/tógann sibh/tógann;tógaid siad/tógtar;tógthar/");
}

}  // namespace
}  // namespace tamlor
