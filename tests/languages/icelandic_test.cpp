// Icelandic (28) beyond its golden table germanic/icelandic/golden.txt: the middle-voice ending and
// where it takes the place of the form's last letters, the analysis of a
// middle-voice infinitive, and the lookup that appends nothing to the word.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "kernel/tamlor_strings.h"
#include "languages/germanic/germanic_rules.h"
#include "languages/germanic/icelandic/conj_ice.h"
#include "languages/germanic/icelandic/taiv_ice.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

class IcelandicTest : public LanguageFormsTest<28, &Taiv_ice::AnalyseVerb> {};

TEST(IcelandicWords, AttachEndingGivesWayToTheLastLetters) {
  struct Case {
    const char* form;
    const char* ending;
    const char* joined;
  };
  const Case cases[] = {
      {"kallar", "st", "kalla+st"},   // a final "r"
      {"kalla", "st", "kallast"},     // nothing gives way
      {"skaut", "st", "skau+st"},     // a final "t"
      {"ráður", "st", "ráð+st"},      // "ur" goes, not the "ð" before it
      {"kallið", "st", "kalli+st"},   // a final "ð"
      {"datt", "st", "da+st"},        // "tt"
      {"las", "st", "la+st"},         // a final "s"
      {"kallist", "st", "kalli+st"},  // "st"
      {"ber", "st", "berst"},         // one short syllable: the "r" is the stem's
      {"f*er", "st", "f*erst"},
      {"ber\xC3\xB0", "st", "ber+st"},
      {"f\xC3\xA6r", "st", "f\xC3\xA6+st"},  // after a long vowel the "r" is the ending
      {"gerir", "st", "geri+st"},
      {"k\xC3\xB6llum", "st", "k\xC3\xB6llumst"},
      {"bað", "st", "baðst"},  // a stressed syllable keeps its final "ð"
      {"b*auð", "st", "b*auðst"},
      {"náð", "st", "náðst"},
      {"innskráð", "st", "innskráðst"},
      {"trúað", "st", "trúa+st"},  // an ending's short vowel
      {"spáið", "st", "spái+st"},
      {"séð", "st", "sé+st"},
      {"", "st", "st"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(U(Conj_ice::AttachEnding(W(c.form), W(c.ending))), c.joined) << c.form;
  // Each alternative gets the middle voice.
  EXPECT_EQ(U(Conj_ice::AddMiddleVoice(W("kallar;kalla"))), "kalla+st;kallast");
  // The form is held to 30 characters before and after.
  EXPECT_EQ(Conj_ice::AttachEnding(std::string(40, 'a'), "st").size(), 30u);
}

TEST_F(IcelandicTest, MiddleVoiceInfinitiveIsLookedUpWithAndWithoutSt) {
  // Listed as "ferðast": found as typed.
  const TVerbRecord listed = Analyse("ferðast");
  EXPECT_EQ(listed.Reflexive, 1);
  EXPECT_EQ(listed.FoundInDatabase, 1);
  EXPECT_EQ(U(listed.Stem), "ferð");
  // "kallast" is not listed: the second lookup finds "kalla".
  const TVerbRecord derived = Analyse("kallast");
  EXPECT_EQ(derived.Reflexive, 1);
  EXPECT_EQ(derived.FoundInDatabase, 1);
  EXPECT_EQ(derived.Model, 65);
  EXPECT_EQ(U(derived.Stem), "kall");
  // A word the list lacks and the guess does not know has no model.
  EXPECT_EQ(Analyse("hús").Model, 0);
}

TEST_F(IcelandicTest, LookUpAppendsNothingToTheWord) {
  // The word is looked up as typed: a bare stem finds nothing, the
  // infinitive its listed model.
  Text rule;
  bool found = true;
  EXPECT_EQ(Conj_ice::LookUpVerb(W("kall"), rule, found), 0);
  EXPECT_FALSE(found);
  EXPECT_EQ(Conj_ice::LookUpVerb(W("kalla"), rule, found), 65);
  EXPECT_TRUE(found);
}

TEST(IcelandicRuleTable, QuotedRowsAndEmptyModels) {
  EXPECT_EQ(U(C_ice::GetRule(35)), "0x{a>}/1p7/1q10/3p11/3q11");
  for (int model : {0, 114, 131, 147, 163}) EXPECT_EQ(C_ice::GetRule(model), "") << model;
  // Rows that share their text.
  for (auto [a, b] : {std::pair{27, 56}, {28, 55}, {29, 60}, {83, 84}})
    EXPECT_EQ(C_ice::GetRule(a), C_ice::GetRule(b)) << a;
}

}  // namespace
}  // namespace tamlor
