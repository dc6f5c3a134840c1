// German routines on the models whose rows the rule table holds so far
// (haben, sein, schmelzen), called on records made by hand: the module
// is not registered for language 22 until its table and verb list are whole.
#include <gtest/gtest.h>

#include <string>

#include "kernel/con_triv.h"
#include "languages/germanic/german/conj_ger.h"
#include "languages/germanic/german/taiv_ger.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

TVerbRecord Record(int model, const char* stem, const char* rule = "") {
  TVerbRecord rec;
  rec.LanguageId = 22;
  rec.Model = static_cast<uint8_t>(model);
  rec.VerbClass = 1;
  rec.Stem = W(stem);
  rec.Rule = W(rule);
  return rec;
}

TEST(ConjGer, MovePrefixToEnd) {
  EXPECT_EQ(Conj_ger::MovePrefixToEnd("aufstehe", "auf"), "stehe auf");
  EXPECT_EQ(Conj_ger::MovePrefixToEnd("aufstand;aufstund", "auf"), "stand auf;stund auf");
  EXPECT_EQ(Conj_ger::MovePrefixToEnd("", "auf"), " auf");
}

TEST(TaivGer, NormaliseInput) {
  EXPECT_EQ(Taiv_ger::NormaliseInput("  sich   Freuen "), "sich freuen");
  EXPECT_EQ(U(Taiv_ger::NormaliseInput(W("\xC3\x9C" "BEN"))), "üben");
  EXPECT_EQ(Taiv_ger::NormaliseInput(""), "");
}

TEST(TaivGer, HabenAndSein) {
  ResetOptionsToDefaults();
  TVerbRecord haben = Record(1, "hab");
  EXPECT_EQ(Taiv_ger::Present(haben), "habe/ha*st/ha*t/haben/habt/haben/");
  EXPECT_EQ(Taiv_ger::Imperative(haben), "/habe///habt//");
  EXPECT_EQ(Taiv_ger::Past(haben), "ha*tte/ha*ttest/ha*tte/ha*tten/ha*ttet/ha*tten/");
  EXPECT_EQ(Taiv_ger::Participle(haben), "gehabt/");
  haben.Mood = 1;
  EXPECT_EQ(U(Taiv_ger::Past(haben)), "hä*tte/hä*ttest/hä*tte/hä*tten/hä*ttet/hä*tten/");

  TVerbRecord sein = Record(2, "se");
  EXPECT_EQ(Taiv_ger::Present(sein), "*bin/*bist/*ist/*sind/*seid/*sind/");
  EXPECT_EQ(Taiv_ger::Imperative(sein), "/*sei///*seid//");
  EXPECT_EQ(Taiv_ger::Infinitive(sein), "sein/");
  EXPECT_EQ(Taiv_ger::Participle(sein), "gewesen*/");
  EXPECT_EQ(Taiv_ger::Gerund(sein), "se*iend/");
  sein.Mood = 1;
  EXPECT_EQ(Taiv_ger::Present(sein), "se*i/se*iest/se*i/se*ien/se*iet/se*ien/");
}

// Prefix items of the verb's own rule: separable, inseparable, both ways.
TEST(TaivGer, PrefixItems) {
  TVerbRecord ab = Record(56, "abschmelz", "0c{>ab}");
  EXPECT_EQ(Taiv_ger::Present(ab), "schmelze ab/schm*ilzt ab/schm*ilzt ab/schmelzen ab/schmelzt ab/schmelzen ab/");
  EXPECT_EQ(Taiv_ger::Participle(ab), "abgeschmo*lzen/");
  TVerbRecord zer = Record(56, "zerschmelz", "0d{>zer}");
  EXPECT_EQ(Taiv_ger::Participle(zer), "zerschmo*lzen/");
  TVerbRecord both = Record(56, "durchschmelz", "0e{>durch}");
  EXPECT_EQ(Taiv_ger::Participle(both), "durchschmo*lzen;durchgeschmo*lzen/");
  EXPECT_EQ(GetSlashItem(Taiv_ger::Present(both), 1), "durchschmelze;schmelze durch");
}

}  // namespace
}  // namespace tamlor
