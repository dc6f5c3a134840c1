// Turkish beyond its golden table other/turkish/golden.txt (the reference paradigms): the
// model guesser, the vowel reader, the alternatives of a template, the
// analysis of an infinitive, and the forms the templates alone would get
// wrong (aorist with u/ü harmony, a buffer before the imperative, d before a
// vowel in the imperative, codes without templates).
#include <gtest/gtest.h>

#include "kernel/module_toolkit.h"
#include "kernel/rule_tables.h"
#include "languages/other/turkish/taiv_tur.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

class TurkishTest : public LanguageFormsTest<31, &Taiv_tur::AnalyseVerb> {};

TEST(TaivTur, GuessModel) {
  const struct {
    const char* infinitive;  // UTF-8, the kernel's letters I, G, S
    int model;
  } cases[] = {
      {"mak", 0},       {"krmak", 0},      {"baSlamak", 20}, {"okumak", 23},   {"beklemek", 25},
      {"taSImak", 21},  {"yürümek", 28},   {"yapmak", 10},   {"kIrmak", 10},   {"çalISmak", 11},
      {"kIrIlmak", 10}, {"olmak", 13},     {"koSmak", 30},   {"tutmak", 10},   {"bulmak", 13},
      {"kesmek", 15},   {"gelmek", 16},    {"öGrenmek", 16}, {"binmek", 15},   {"bilmek", 16},
      {"içmek", 15},    {"dinlenmek", 16}, {"ölmek", 18},    {"çökmek", 31},   {"sürmek", 31},
      {"büyütmek", 18}, {"yaSamak", 20},   {"dolaSmak", 11}, {"sorulmak", 13},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Taiv_tur::GuessModel(W(c.infinitive)), c.model) << c.infinitive;
}

TEST(TaivTur, LastTwoVowelsAndAlternatives) {
  EXPECT_EQ(U(Taiv_tur::LastTwoVowels(W("çalIS"))), "Ia");
  EXPECT_EQ(U(Taiv_tur::LastTwoVowels(W("gör"))), "ö ");
  EXPECT_EQ(Taiv_tur::LastTwoVowels("krt"), "");
  EXPECT_EQ(Taiv_tur::ExpandParentheses("geliyor(muSlar;-larmIS)"), "geliyormuSlar;geliyorlarmIS");
  EXPECT_EQ(Taiv_tur::ExpandParentheses("geliyor(lar mIymIS;- muymuSlar)?"),
            "geliyorlar mIymIS?;geliyor muymuSlar?");
  EXPECT_EQ(Taiv_tur::ExpandParentheses("gelmeli(dir)ler"), "gelmeli(dir)ler");
  EXPECT_EQ(Taiv_tur::ExpandParentheses("a;-b(c)"), "a;-b(c)");
}

TEST_F(TurkishTest, AnalyseVerb) {
  const TVerbRecord gel = Analyse("gelmek");
  EXPECT_EQ(gel.Stem, "gel");
  EXPECT_EQ(gel.Model, 16);
  EXPECT_EQ(gel.SubClass, 1);
  EXPECT_EQ(gel.FoundInDatabase, 1);
  const TVerbRecord yap = Analyse("yapmak");
  EXPECT_EQ(yap.Stem, "yap");
  EXPECT_EQ(yap.SubClass, 0);
  // The list fixes the guesser: -ar aorists read as -ir, one-syllable u-verbs,
  // t -> d verbs and their compounds.
  const struct {
    const char* verb;
    int model;
  } listed[] = {{"yanmak", 10},   {"çalmak", 10}, {"silmek", 15},    {"durmak", 13},
                {"vurmak", 13},   {"tutmak", 30}, {"gitmek", 1},     {"etmek", 2},
                {"kaybetmek", 2}, {"almak", 11},  {"acIktIrmak", 11}};
  for (const auto& c : listed) EXPECT_EQ(Analyse(c.verb).Model, c.model) << c.verb;
  // Unlisted: -armak/-anmak/-almak is 11, the rest guessed; no infinitive, no model.
  EXPECT_EQ(Analyse("zIpzIplamak").Model, 20);
  EXPECT_EQ(Analyse("zIpzIplamak").FoundInDatabase, 0);
  EXPECT_EQ(Analyse("kuzgunlanmak").Model, 11);
  for (const char* word : {"mak", "gelmez", "", "mek"}) EXPECT_EQ(Analyse(word).Model, 0) << word;
}

TEST_F(TurkishTest, FormsTheTemplatesAloneGetWrong) {
  const FormsCase cases[] = {
      // The high vowel after an -ar/-er aorist follows the aorist, not the stem.
      {"koSmak", 31, "koSarIm/koSarsIn/koSar/koSarIz/koSarsInIz/koSarlar/"},
      {"düSmek", 32,
       "düSer miyim?/düSer misin?/düSer mi?/düSer miyiz?/düSer misiniz?/düSerler mi?/"},
      {"koSmak", 35, "koSuyorum/koSuyorsun/koSuyor/koSuyoruz/koSuyorsunuz/koSuyorlar/"},
      // A vowel-final stem takes y before the imperative's -in; gitmek's t is d there.
      {"okumak", 51, "/oku/okusun//okuyun(uz)/okusunlar/"},
      {"gitmek", 51, "/git/gitsin//gi*din(iz)/gitsinler/"},
      {"gitmek", 63, "gi*deyim/gi*desin/gi*de/gi*delim/gi*desiniz/gi*deler/"},
      {"tatmak", 31, "ta*darIm/ta*darsIn/ta*dar/ta*darIz/ta*darsInIz/ta*darlar/"},
      // The third plural after -yor: back vowel and S in both alternatives.
      {"gelmek", 67,
       "geliyormuSum/geliyormuSsun/geliyormuS/geliyormuSuz/geliyormuSsunuz/"
       "geliyormuSlar;geliyorlarmIS/"},
      // Codes without templates have no forms.
      {"gelmek", 55, ""},
      {"gelmek", 127, ""},
      {"gelmek", 147, ""},
  };
  ExpectForms(cases);
}

}  // namespace
}  // namespace tamlor
