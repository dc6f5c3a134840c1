// Hausa beyond the golden table other/hausa/golden.txt: the tone helpers, the long vowels
// of the analysis, the seven labels of the pronoun column and the verbs the
// list lacks.
#include <gtest/gtest.h>

#include <string>

#include "kernel/engine.h"
#include "languages/other/hausa/taiv_hau.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

class HausaTest : public LanguageFormsTest<99, &Taiv_hau::AnalyseVerb> {};

TEST(HausaTone, RaiseLastLowTone) {
  struct Case {
    const char* mark;
    const char* text;
    const char* raised;
  };
  const Case cases[] = {
      {"`", "tàfì", "tàfi"},        // the last low tone only
      {"`", "kàràntÀ", "kàràntA"},  // a long vowel keeps its length
      {"`", "zuwàà", "zuwàa"},
      {"`", "tafi", "tafi"},  // no low tone
      {"`", "", ""},
      {"´", "tàfì", "tàfì"},  // any other mark changes nothing
      {"``", "tàfì", "tàfì"},
      {"", "tàfì", "tàfì"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(U(Taiv_hau::RaiseLastLowTone(W(c.mark), W(c.text))), c.raised)
        << c.mark << " " << c.text;
}

TEST(HausaTone, LowHighTone) {
  struct Case {
    const char* text;
    const char* toned;
  };
  const Case cases[] = {
      {"tafi", "tàfi"},   {"karàntA", "kàràntA"},
      {"kAwO", "kÀwO"},   {"ci", "ci"},  // one plain vowel stays high
      {"zâi", "zâi"},                    // a falling tone is kept, the plain i stays high
      {"gyàrù", "gyàrù"},                // every vowel accented already: kept as it is
      {"", ""},           {"shsh", "shsh"},
  };
  for (const Case& c : cases) EXPECT_EQ(U(Taiv_hau::LowHighTone(W(c.text))), c.toned) << c.text;
}

TEST(HausaTone, LongVowelsBecomeCapitals) {
  EXPECT_EQ(U(Taiv_hau::LongVowels(W("tafiyaa"))), "tafiyA");
  EXPECT_EQ(U(Taiv_hau::LongVowels(W("kaawoo"))), "kAwO");
  EXPECT_EQ(U(Taiv_hau::LongVowels(W("zuwàà"))), "zuwÀ");
  EXPECT_EQ(U(Taiv_hau::LongVowels(W("dàa"))), "dàa");  // a tone contour is no long low vowel
  EXPECT_EQ(U(Taiv_hau::LongVowels(W("eeiioouu"))), "EIOU");
}

// The verbal noun and imperative items of models the golden table's
// exemplars do not reach, on records made here.
TEST(HausaRules, VerbalNounAndImperativeOfEachKindOfItem) {
  struct Case {
    int model;
    const char* stem;
    const char* noun;
    const char* imperative;
  };
  const Case cases[] = {
      {34, "karàntA", "karantuwA", "kàràntA"},  // 1b first, then the last low tone raised
      {63, "kàmA", "kàm+U", "kàm+i"},           // 1b, 1c, 1d in that order; 5b after the tones
      {68, "tàmbayA", "tàmbayÀ", "tàmbày+i"},   // 1b finds no low long a; 1d lowers the long a
      {60, "nèemA", "neem+E", "nèèm+i"},
      {11, "gàmà", "gàmàà", "gàmà"},  // every vowel accented: the tones kept
      {12, "Dìbì", "Dìbìì", "Dìbì"},
      {0, "tafi", "tafi", "tàfi"},  // no rule: the stem, the low-high tones
  };
  for (const Case& c : cases) {
    TVerbRecord rec;
    rec.LanguageId = 99;
    rec.Model = static_cast<uint8_t>(c.model);
    rec.Stem = W(c.stem);
    EXPECT_EQ(U(Taiv_hau::VerbalNoun(rec)), std::string(c.noun) + "/") << c.model;
    EXPECT_EQ(U(Taiv_hau::Imperative(rec)),
              "/" + std::string(c.imperative) + "///ku " + c.imperative + "//")
        << c.model;
  }
}

TEST_F(HausaTest, AnalysisOfListedAndUnlistedVerbs) {
  TVerbRecord rec = Analyse("karàntaa");
  EXPECT_EQ(rec.Model, 4);
  EXPECT_EQ(U(rec.Stem), "karàntA");
  EXPECT_EQ(rec.FoundInDatabase, 1);
  rec = Analyse("tafiyaa");  // not listed: no model, the spelling as typed
  EXPECT_EQ(rec.Model, 0);
  EXPECT_EQ(U(rec.Stem), "tafiyaa");
  uint8_t found = 0;
  EXPECT_EQ(AnalyseVerb(99, W("tafiyaa")), 0);
  EXPECT_EQ(GetTenseForms(99, 0, W("tafiyaa"), false, found), "");
}

TEST_F(HausaTest, SevenLabelsInThePronounColumn) {
  uint8_t found = 0;
  EXPECT_EQ(U(GetTenseForms(99, 0, W("tafi"), true, found)),
            "1.Sg./2.Sg.m;2.Sg.f/3.Sg.m;3.Sg.f/1.Pl./2.Pl./3.Pl./Indef./");
  // The imperative has six items, so six labels.
  EXPECT_EQ(U(GetTenseForms(99, 8, W("tafi"), true, found)),
            "1.Sg./2.Sg.m;2.Sg.f/3.Sg.m;3.Sg.f/1.Pl./2.Pl./3.Pl./");
  EXPECT_EQ(U(GetTenseForms(99, 20, W("tafi"), true, found)), "/");
}

}  // namespace
}  // namespace tamlor
