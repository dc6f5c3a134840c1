// Hindi and Urdu beyond the golden tables other/hindi/golden.txt and other/urdu/golden.txt: the
// stem junctions, the analysis of an infinitive, the Urdu script, and the two languages
// giving the same romanised forms.
#include <gtest/gtest.h>

#include <string>

#include "kernel/engine.h"
#include "kernel/tamlor_unicode.h"
#include "languages/other/hindi/taiv_hin.h"
#include "languages/other/urdu/taiv_urd.h"
#include "languages/other/urdu/urdu_script.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

class HindiTest : public LanguageFormsTest<47, &Taiv_hin::AnalyseVerb> {};
class UrduTest : public LanguageFormsTest<49, &Taiv_urd::AnalyseVerb> {};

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

// The script twins are the romanised forms marked for the own-script
// converter, which writes them in Urdu letters (Unicode, in reading order).
TEST(UrduScript, WritesWordsInUrduLetters) {
  struct Case {
    const char* form;
    const char16_t* urdu;
  };
  const Case cases[] = {
      {"", u""},
      // Short vowels inside a word are not written; a nasal vowel at the end
      // takes noon ghunna.
      {"kartaa huuN", u"کرتا ہوں"},
      // A vowel at the start takes alif (madda for the long a).
      {"aap", u"آپ"},
      {"ho aap", u"ہو آپ"},
      // The aspirates and retroflex letters.
      {"paRwnaa", u"پڑھنا"},
      {"Taa", u"تھا"},
      {"twuutwnaa", u"ٹوٹنا"},
      // A vowel after a vowel sits on hamza.
      {"gae", u"گئے"},
      {"hue", u"ہوئے"},
      // Markers and alternatives stay as they are.
      {"*ho;*hoo", u"*ہو;*ہو"},
      {"+*gayaa", u"+*گیا"},
  };
  for (const Case& c : cases) EXPECT_EQ(Taiv_urd::UrduScript(c.form), c.urdu) << c.form;
  EXPECT_EQ(Taiv_urd::ToScript("boltaa"), "\\\\boltaa");
  EXPECT_EQ(Taiv_hin::ToScript("boltaa"), "\\\\boltaa");
}

TEST_F(UrduTest, ScriptTwinsOfHonaa) {
  uint8_t found = 0;
  const Text forms = GetTenseForms(49, 154, "honaa", false, found);
  EXPECT_EQ(GetSlashItem(forms, 5), "\\\\*ho;*hoo");
  EXPECT_EQ(Utf16ToUtf8(TranscriptionToUnicodeAlt(49, GetSlashItem(forms, 5).substr(2))),
            "*ہو;*ہو");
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
