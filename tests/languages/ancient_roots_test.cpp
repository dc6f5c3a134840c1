// Proto-Indo-European, Hittite and Etruscan beyond their golden tables: the
// analysis of a root, forms of records the list cannot give (a hyphenated
// root, doubled vowels), the link vowel of Etruscan, and the pronoun column.
#include <gtest/gtest.h>

#include "languages/other/etruscan/taiv_etr.h"
#include "languages/other/hittite/taiv_hit.h"
#include "languages/other/proto_indo_european/taiv_pie.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

using ProtoIndoEuropeanTest = LanguageFormsTest<97, &Taiv_pie::AnalyseVerb>;
using HittiteTest = LanguageFormsTest<110, &Taiv_hit::AnalyseVerb>;
using EtruscanTest = LanguageFormsTest<91, &Taiv_etr::AnalyseVerb>;

TVerbRecord Record(int language, const char* stem, int model) {
  TVerbRecord rec;
  rec.LanguageId = language;
  rec.Stem = W(stem);
  rec.Model = static_cast<uint8_t>(model);
  return rec;
}

TEST_F(ProtoIndoEuropeanTest, AnalysisKeepsTheRootAndNeedsTheList) {
  const TVerbRecord listed = Analyse("bhudh");
  EXPECT_EQ(U(listed.Stem), "bhudh");
  EXPECT_EQ(listed.Model, 1);
  EXPECT_EQ(listed.FoundInDatabase, 1);
  const TVerbRecord unknown = Analyse("bheudh");
  EXPECT_EQ(unknown.Model, 0);
  EXPECT_EQ(U(unknown.Stem), "bheudh");  // no long vowels read into a root without a model
}

// A hyphen inside a root is a morpheme boundary in the root form as in the
// persons; the optative takes the full grade in the third plural only.
TEST_F(ProtoIndoEuropeanTest, HyphenatedRootAndOptative) {
  const TVerbRecord rec = Record(97, "h1es-sk", 10);
  EXPECT_EQ(U(Taiv_pie::Infinitive(rec)), "h1es:sk/");
  EXPECT_EQ(
      U(Taiv_pie::NumberedTense(rec, 4)),
      "h1es:sk:iéh1:m/h1es:sk:iéh1:s/h1es:sk:iéh1:t/h1es:sk:ih1:mé/h1es:sk:ih1:té/h1és:sk:ih1:nt/");
  EXPECT_EQ(Taiv_pie::NumberedTense(rec, 5), "");
  EXPECT_EQ(Taiv_pie::NumberedTense(rec, -1), "");
}

// The pronoun column of the categories: the person labels of the list.
TEST_F(ProtoIndoEuropeanTest, PronounColumnLabelsThePersons) {
  uint8_t found = 0;
  const std::string forms = U(GetTenseForms(97, 101, W("bhudh"), true, found));
  EXPECT_NE(forms.find("1 Sg."), std::string::npos) << forms;
  EXPECT_NE(forms.find("3 Pl."), std::string::npos) << forms;
}

TEST_F(HittiteTest, AnalysisAndIndexesOutsideTheTable) {
  const TVerbRecord rec = Analyse("kuen");
  EXPECT_EQ(rec.Model, 1);
  EXPECT_EQ(Analyse("akuwa").Model, 0);
  for (int index : {-67, -1, 12, 144}) EXPECT_EQ(Taiv_hit::NumberedTense(rec, index), "") << index;
  EXPECT_EQ(U(Taiv_hit::NumberedTense(rec, 0)), "kuen/");
  // A model without rows leaves every person the bare stem.
  EXPECT_EQ(U(Taiv_hit::NumberedTense(Record(110, "ep", 2), 1)), "ep/ep/ep/ep/ep/ep/");
}

TEST(TaivEtr, AddWithLinkVowel) {
  const struct {
    const char* stem;
    const char* joined;
  } cases[] = {
      {"tur", "tu+ri"}, {"zil", "zile+ri"}, {"ame", "ameri"}, {"tva", "tvari"}, {"", "e+ri"}};
  for (const auto& c : cases)
    EXPECT_EQ(U(Taiv_etr::AddWithLinkVowel(W(c.stem), "ri")), c.joined) << c.stem;
}

TEST_F(EtruscanTest, EveryListedVerbHasItsFiveParticiples) {
  for (const char* verb : {"tur", "ame", "zil", "sval", "mena", "picas"}) {
    EXPECT_EQ(Analyse(verb).Model, 1) << verb;
    EXPECT_EQ(CountSlashItems(W(Forms(verb, 2).c_str())), 5) << verb;
  }
}

}  // namespace
}  // namespace tamlor
