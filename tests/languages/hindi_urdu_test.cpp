// Hindi and Urdu beyond the golden tables other/hindi/golden.txt and other/urdu/golden.txt: the
// stem junctions, the analysis of an infinitive, the Urdu script encoder, and the two languages
// giving the same romanised forms.
#include <gtest/gtest.h>

#include <string>

#include "kernel/engine.h"
#include "languages/other/hindi/taiv_hin.h"
#include "languages/other/urdu/taiv_urd.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

class HindiTest : public LanguageFormsTest<47, &Taiv_hin::AnalyseVerb> {};
class UrduTest : public LanguageFormsTest<49, &Taiv_urd::AnalyseVerb> {};

// The bytes of a text, for messages and comparisons of font codes.
std::string Hex(const Text& text) {
  std::string out;
  static const char* kDigits = "0123456789ABCDEF";
  for (unsigned char b : text) {
    if (!out.empty()) out += ' ';
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

TEST(HindiJunctions, PerfectiveAndFuture) {
  struct Case {
    const char* stem;
    const char* ending;
    const char* perfective;
    const char* future;
  };
  const Case cases[] = {
      {"bol", "aa", "bolaa", "bolaa"},
      {"*ga", "aa", "+*gayaa", "+*gayaa"},  // a vowel before "a" takes a y
      {"so", "aa", "+soyaa", "soaa"},
      {"*di", "e", "*die", "*die"},
      {"de", "e", "+deye", "+deye"},       // the same vowel twice
      {"pii", "aa", "++piyaa", "+piyaa"},  // -ii loses an i before aa, becomes y in the future
      {"pii", "e", "+pie", "+piye"},
      {"pii", "iie", "++piyiie", "+piyiie"},
      {"pii", "ii", "++piyii", "+piyii"},
      {"Cuu", "aa", "+Cuaa", "+Cuyaa"},  // -uu: one u goes, or y in the future
      {"so", "o", "soo", "+soyo"},
      {"jaa", "uuN", "jaauuN", "jaauuN"},
      {"", "aa", "aa", "aa"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Taiv_hin::JoinPerfective(c.stem, c.ending), c.perfective)
        << c.stem << " + " << c.ending;
    EXPECT_EQ(Taiv_hin::JoinFuture(c.stem, c.ending), c.future) << c.stem << " + " << c.ending;
    EXPECT_EQ(Taiv_urd::JoinPerfective(c.stem, c.ending), c.perfective);
  }
}

TEST(HindiJunctions, TenseStemMarksAnIrregularStem) {
  EXPECT_EQ(Taiv_hin::TenseStem("jaa", 5, 12), "*ga");
  EXPECT_EQ(Taiv_hin::TenseStem("le", 8, 13), "*l");
  EXPECT_EQ(Taiv_hin::TenseStem("le", 11, 13), "*lo");
  EXPECT_EQ(Taiv_hin::TenseStem("pii", 12, 14), "*piij");
  EXPECT_EQ(Taiv_hin::TenseStem("bol", 5, 1), "bol");  // no item: the stem unchanged
  EXPECT_EQ(Taiv_hin::TenseStem("le", 5, 0), "le");
  EXPECT_EQ(Taiv_urd::TenseStem("kar", 12, 11), "*kiij");
  EXPECT_EQ(Taiv_hin::ModelRule(10), "0a{>naa}/5a{o>u}/12a{o>uuj}");
  EXPECT_EQ(Taiv_urd::ModelRule(13), Taiv_hin::ModelRule(13));
  EXPECT_EQ(Taiv_hin::ModelRule(2), "");
  EXPECT_EQ(Taiv_hin::ModelRule(15), "");
}

TEST_F(HindiTest, AnalysisOfListedAndUnlistedInfinitives) {
  struct Case {
    const char* verb;
    int model;
    const char* stem;
    bool found;
  };
  const Case cases[] = {
      {"honaa", 10, "ho", true},   {"karnaa", 11, "kar", true}, {"jaanaa", 12, "jaa", true},
      {"lenaa", 13, "le", true},   {"piinaa", 14, "pii", true}, {"bolnaa", 1, "bol", true},
      {"caTnaa", 1, "caT", false},  // unlisted in -naa: regular
      {"bol", 0, "bol", false},     // no infinitive: not conjugated
      {"naa", 0, "naa", false},     // no stem before -naa: no verb
  };
  for (const Case& c : cases) {
    const TVerbRecord rec = Analyse(c.verb);
    EXPECT_EQ(rec.Model, c.model) << c.verb;
    EXPECT_EQ(rec.Stem, c.stem) << c.verb;
    EXPECT_EQ(rec.FoundInDatabase != 0, c.found) << c.verb;
  }
  // A stem of more than 30 characters is cut before the lookup.
  EXPECT_EQ(Analyse(std::string(40, 'k').append("naa").c_str()).Stem, std::string(30, 'k'));
}

TEST(UrduScript, EncodesWordsRightToLeft) {
  struct Case {
    const char* form;
    const char* bytes;
  };
  const Case cases[] = {
      {"", ""},
      // Two words: the last first, each written right to left.
      {"kartaa huuN", "E7 F3 CC C7 20 42 4D 6A F2 B7"},
      // A vowel at the start takes its first-position codes; in a later word not.
      {"aap", "84 45"},
      {"ho aap", "84 41 20 CC C7"},
      // R without w writes nothing but its vowel.
      {"Ra", "F1"},
      {"Rwa", "F3 C7 94"},
      // One byte keeps its initial shape.
      {"b", "49"},
      // After a letter that does not join the next, the next one takes its initial shape.
      {"baabaa", "42 49 42 49"},
      // Markers stay in place and are skipped by the initial shape; _ and ½ are no letters.
      {"+*gayaa", "42 CE F2 8C 2A 2B"},
      {"b_\xBD", "40 3F 49"},
      {"*huuN", "E7 F3 CC C7 2A"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Hex(Taiv_urd::ToScript(c.form).substr(2)), c.bytes) << c.form;
  EXPECT_EQ(Taiv_urd::ToScript(""), "\\\\");
  EXPECT_EQ(Taiv_hin::ToScript("boltaa"), "\\\\boltaa");
}

TEST(UrduScript, AlternativesAndMarkersAreNoLetters) {
  // ";" after a letter that does not join stays ";" (not ":"), "*" and "+" stay too.
  EXPECT_EQ(Hex(Taiv_urd::ToScript("*ho;*hoo")), "5C 5C C9 2A 3B CC C7 2A");
  EXPECT_EQ(Hex(Taiv_urd::ToScript("ho+")), "5C 5C 2B CC C7");
}

TEST_F(UrduTest, ScriptTwinsOfHonaa) {
  uint8_t found = 0;
  const Text forms = GetTenseForms(49, 154, "honaa", false, found);
  EXPECT_EQ(Hex(GetSlashItem(forms, 5)), "5C 5C C9 2A 3B CC C7 2A");
  EXPECT_EQ(GetSlashItem(forms, 1), Taiv_urd::ToScript("*huuN"));
  // Empty forms keep the mark alone.
  EXPECT_EQ(GetTenseForms(49, 141, "bolnaa", false, found), "\\\\/\\\\/\\\\/\\\\/\\\\/\\\\/");
}

TEST_F(UrduTest, HindiAndUrduGiveTheSameRomanisedForms) {
  for (const char* verb :
       {"honaa", "bolnaa", "karnaa", "jaanaa", "lenaa", "denaa", "piinaa", "caTnaa"})
    for (int code = 41; code <= 66; ++code) {
      uint8_t found = 0;
      EXPECT_EQ(GetTenseForms(49, code, verb, false, found),
                GetTenseForms(47, code, verb, false, found))
          << verb << " " << code;
    }
}

TEST_F(HindiTest, PronounsStandBesideTheFormsOnly) {
  uint8_t found = 0;
  EXPECT_EQ(U(GetTenseForms(47, 42, "bolnaa", true, found)), "maiN/tuu/vah;yah/ham/tum/ve;ye;aap/");
  EXPECT_EQ(U(GetTenseForms(47, 51, "bolnaa", true, found)), "/tuu///tum//");
  EXPECT_EQ(U(GetTenseForms(47, 151, "bolnaa", true, found)), "/\\\\tuu///\\\\tum//");
  EXPECT_EQ(U(GetTenseForms(49, 42, "bolnaa", true, found)), "maiN/tuu/vah;yah/ham/tum/vah;yah/");
}

}  // namespace
}  // namespace tamlor
