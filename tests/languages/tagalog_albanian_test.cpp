// Tagalog and Albanian beyond their golden tables: the letter helpers of the
// Tagalog affix template, its subclass flag and records the list cannot give;
// Albanian's model guess, its ending table and pronouns, and the glossary
// headwords a verb's own rule adds.
#include <gtest/gtest.h>

#include "languages/other/albanian/taiv_alb.h"
#include "languages/other/tagalog/taiv_tag.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

using TagalogTest = LanguageFormsTest<76, &Taiv_tag::AnalyseVerb>;
using AlbanianTest = LanguageFormsTest<103, &Taiv_alb::AnalyseVerb>;

TVerbRecord Record(int language, const char* stem, int model, const char* rule = "") {
  TVerbRecord rec;
  rec.LanguageId = language;
  rec.Stem = W(stem);
  rec.Model = static_cast<uint8_t>(model);
  rec.SetRule(W(rule));
  return rec;
}

TEST(TaivTag, LetterHelpers) {
  struct Case {
    const char* in;
    const char* reduplicated;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"aral", "áaral"}, {"luto", "lúluto"}, {"kain", "kákain"}, {"upo", "úupo"}, {"", ""}})
    EXPECT_EQ(U(Taiv_tag::Reduplicate(W(c.in))), c.reduplicated) << c.in;
  EXPECT_EQ(U(Taiv_tag::RemoveAccents(W("àáâ èéê ìíî òóô ùúû äëïöü"))),
            "aaa eee iii ooo uuu äëïöü");
  EXPECT_EQ(U(Taiv_tag::AcuteVowels(W("aeiou-y-á"))), "áéíóú-y-á");
}

TEST_F(TagalogTest, AnalysisNeedsTheListAndSetsTheSubclass) {
  const TVerbRecord kumain = Analyse("kumain");
  EXPECT_EQ(kumain.Model, 10);
  EXPECT_EQ(kumain.FoundInDatabase, 1);
  EXPECT_EQ(U(kumain.Stem), "kumain");
  EXPECT_EQ(kumain.SubClass, 0);  // model 10 has no "0c" item
  // Model 30: the first letter of the stem decides.
  EXPECT_EQ(Analyse("isipín").SubClass, 1);
  EXPECT_EQ(Analyse("kainín").SubClass, 0);
  // Model 28 (no "0c"): the first letter of the stem.
  EXPECT_EQ(Analyse("iabot").SubClass, 1);
  const TVerbRecord unknown = Analyse("kumanin");
  EXPECT_EQ(unknown.Model, 0);
  EXPECT_EQ(Taiv_tag::NumberedTense(unknown, 0), "");
}

TEST_F(TagalogTest, TemplateEdges) {
  // A prefix the infinitive lacks leaves the stem whole and still fills its slot.
  EXPECT_EQ(U(Taiv_tag::NumberedTense(Record(76, "luto", 12), 2)),
            "nagluto/nagluto/nagluto/nagluto/nagluto/nagluto/");
  // Every hyphen of the stem goes; a "%" at the very end is dropped.
  EXPECT_EQ(U(Taiv_tag::NumberedTense(Record(76, "mag-a-ral", 12), 21)), "pag-aral/");
  EXPECT_EQ(U(Taiv_tag::NumberedTense(Record(76, "mag", 12), 21)), "pag/");
  // The verbal noun is one item; the imperative a stative verb lacks is marked.
  EXPECT_EQ(U(Taiv_tag::NumberedTense(Record(76, "matulog", 14), 8)),
            "ma_tulog/ma_tulog/ma_tulog/ma_tulog/ma_tulog/ma_tulog/");
  const TVerbRecord rec = Record(76, "kumain", 10);
  for (int index : {-67, -1, 1, 10, 20, 22, 144})
    EXPECT_EQ(Taiv_tag::NumberedTense(rec, index), "") << index;
  EXPECT_EQ(U(Taiv_tag::Infinitive(rec)), "kumain/");
}

TEST_F(AlbanianTest, EveryVerbGetsAModel) {
  struct Case {
    const char* verb;
    int model;
    const char* stem;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"punoj", 10, "pun"},
           {"kam", 1, "k"},
           {"ngrohem", 25, "ngroh"},  // listed: its ending misleads the guess
           {"afrohem", 15, "afr"},
           {"lahem", 16, "la"},
           {"përpiqem", 25, "përpiq"},
           {"lidhem", 25, "lidh"},  // listed: "-dhem" is not a "-hem" verb
           {"ngjyroj", 10, "ngjyr"},
           {"lyej", 11, "lye"},
           {"pyes", 20, "pyes"}}) {
    const TVerbRecord rec = Analyse(c.verb);
    EXPECT_EQ(rec.Model, c.model) << c.verb;
    EXPECT_EQ(U(rec.Stem), c.stem) << c.verb;
  }
}

TEST_F(AlbanianTest, EndingTableAndPronouns) {
  EXPECT_EQ(U(Taiv_alb::Pronoun(1)), "unë");
  EXPECT_EQ(U(Taiv_alb::Pronoun(6)), "ata");
  EXPECT_EQ(Taiv_alb::Pronoun(0), "");
  EXPECT_EQ(Taiv_alb::Pronoun(7), "");
  EXPECT_EQ(U(Taiv_alb::EndingOf(13)), "oj");
  EXPECT_EQ(U(Taiv_alb::EndingOf(300)), "hin");
  EXPECT_EQ(Taiv_alb::EndingOf(301), "");
  EXPECT_EQ(Taiv_alb::EndingOf(0), "");
  // A model without items: six copies of the stem.
  EXPECT_EQ(U(Taiv_alb::NumberedTense(Record(103, "pun", 3), 1)), "pun/pun/pun/pun/pun/pun/");
}

TEST_F(AlbanianTest, GlossaryHeadwordsAndIndexesOutsideTheTable) {
  EXPECT_EQ(U(Taiv_alb::NumberedTense(Record(103, "pun", 10), 0)), "punoj/");
  EXPECT_EQ(U(Taiv_alb::NumberedTense(Record(103, "pun", 10, "0R{oj>ohem}"), 0)),
            "punoj/_punohem/");
  EXPECT_EQ(U(Taiv_alb::NumberedTense(Record(103, "pun", 10, "0r{oj>ohem}"), 0)),
            "_punohem/punoj/");
  const TVerbRecord rec = Record(103, "pun", 10);
  for (int index : {-67, -1, 15, 144}) EXPECT_EQ(Taiv_alb::NumberedTense(rec, index), "") << index;
  // A model without items: the stem in every person, the stem alone for the one-item tenses.
  EXPECT_EQ(U(Taiv_alb::NumberedTense(Record(103, "pun", 3), 12)), "pun/");
}

}  // namespace
}  // namespace tamlor
