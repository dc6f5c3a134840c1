// The Spanish orthographic joins, the voseo helpers, the rule table and the
// analysis of an infinitive into a verb record.
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "kernel/code_pages.h"
#include "kernel/rule_tables.h"
#include "languages/romance/spanish/conj_esp.h"
#include "languages/romance/spanish/taiv_esp.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

TEST(ConjEsp, JoinStem) {
  const JoinCase cases[] = {
      {"toc", "é", 1, "+toqué"},        {"lleg", "e", 1, "+llegue"},
      {"averigu", "e", 1, "+averigüe"}, {"empez", "é", 1, "+empecé"},
      {"esparc", "o", 3, "+esparzo"},   {"dirig", "a", 3, "+dirija"},
      {"segu", "o", 3, "+sego"},        {"delinqu", "o", 3, "+delinco"},
      {"cre", "ió", 2, "+creyó"},       {"cre", "imos", 2, "creimos"},
      {"bull", "ió", 3, "+bulló"},      {"tañ", "ieron", 2, "+tañeron"},
      {"", "iendo", 3, "+yendo"},       {"argü", "ió", 3, "+arguyó"},
      {"habl", "o", 1, "hablo"},        {"com", "ió", 2, "comió"},
  };
  ExpectJoins(&Conj_esp::JoinStem, cases);
  // The join made in place gives the same text, the stem's own spelling
  // change and its "+" included.
  ExpectJoins(
      [](const Text& stem, const Text& ending, int cls) {
        Text form = stem;
        Conj_esp::JoinStemInPlace(form, ending, cls);
        return form;
      },
      cases);
  // And so does StemJoins, whose spelling change is made once per kind of
  // ending.
  ExpectJoins(
      [](const Text& stem, const Text& ending, int cls) {
        Text form;
        Conj_esp::StemJoins(stem, cls).Join(form, ending);
        return form;
      },
      cases);
}

// One stem joined to six endings at once, endings before front and back
// vowels and with an unstressed i mixed, gives each person as JoinStem does.
TEST(ConjEsp, StemJoinsPersons) {
  struct Case {
    const char* stem;
    int cls;
    std::array<const char*, 7> endings;
  };
  const Case cases[] = {
      {"toc", 1, {"", "o", "é", "a", "e", "amos", "en"}},
      {"averigu", 1, {"", "e", "o", "é", "ó", "emos", "en"}},
      {"dirig", 3, {"", "o", "es", "a", "imos", "ís", "an"}},
      {"cre", 2, {"", "o", "es", "ió", "imos", "ieron", "e"}},
      {"", 3, {"", "iendo", "o", "e", "a", "ió", "imos"}},
  };
  for (const Case& c : cases) {
    std::array<std::string_view, 7> endings{};
    std::array<Text, 7> texts;
    Text expected;
    for (int person = 1; person <= 6; ++person) {
      texts[person] = W(c.endings[person]);
      endings[person] = texts[person];
      expected += U(Conj_esp::JoinStem(W(c.stem), texts[person], c.cls)) + "/";
    }
    EXPECT_EQ(U(Conj_esp::StemJoins(W(c.stem), c.cls).JoinPersons(endings)), expected) << c.stem;
  }
}

TEST(ConjEsp, Voseo) {
  EXPECT_EQ(U(Conj_esp::VoseoForm(W("habláis"), 1)), "hablás");
  EXPECT_EQ(U(Conj_esp::VoseoForm(W("vivís"), 3)), "vivís");
  EXPECT_EQ(U(Conj_esp::VoseoForm(W("coméis;comís"), 2)), "comés;comís");
  EXPECT_EQ(U(Conj_esp::VoseoForm(W("hablasteis"), 1)), "hablastes");
  EXPECT_EQ(U(Conj_esp::VoseoImperative(W("tened"), 2)), "tené");
  EXPECT_EQ(U(Conj_esp::VoseoImperative(W("hablad"), 1)), "hablá");
  EXPECT_EQ(U(Conj_esp::VoseoImperative(W("vivid"), 3)), "viví");
}

TEST(ConjEsp, EndingsAndVowels) {
  EXPECT_EQ(Conj_esp::EndingClass("hablar"), 1);
  EXPECT_EQ(Conj_esp::EndingClass(W("reír")), 3);
  EXPECT_EQ(Conj_esp::AccentedEnding(W("reír")), 1);
  EXPECT_EQ(Conj_esp::EndingClass("xyz"), 0);
  EXPECT_EQ(Conj_esp::EndingClass("r"), 0);
  EXPECT_EQ(U(Conj_esp::PlainVowels(W("àéîõüýÿñ"))), "aeiouyyñ");
}

TEST(RuleTable, Rows) {
  EXPECT_EQ(GetModelRule(1, 1), "1c7/1e6/2b{s>fui}/2c3/5b4");
  EXPECT_EQ(U(GetModelRule(1, 95)), "1a7/4a{ol>üelto}");
  EXPECT_EQ(GetModelRule(1, 106), "F1090");
  EXPECT_EQ(GetModelRule(1, 5), "");
  EXPECT_EQ(GetModelRule(1, 0), "");
  EXPECT_EQ(GetModelRule(1, 107), "");
  EXPECT_EQ(GetModelRule(1, -3), "");
}

TEST(TaivEsp, AnalyseVerb) {
  TVerbRecord rec;
  Taiv_esp::AnalyseVerb(1, W("reír"), rec);
  EXPECT_EQ(rec.Stem, "re");
  EXPECT_EQ(rec.VerbClass, 3);
  EXPECT_EQ(rec.SubClass, 1);
  EXPECT_EQ(rec.Reflexive, 0);

  TVerbRecord lav;
  Taiv_esp::AnalyseVerb(1, "lavotearse", lav);  // not listed
  EXPECT_EQ(lav.Stem, "lavote");
  EXPECT_EQ(lav.Model, 5);
  EXPECT_EQ(lav.VerbClass, 1);
  EXPECT_EQ(lav.Reflexive, 1);
  EXPECT_EQ(lav.FoundInDatabase, 0);

  TVerbRecord x;
  Taiv_esp::AnalyseVerb(1, "xyz", x);
  EXPECT_EQ(x.Model, 0);
  EXPECT_EQ(x.VerbClass, 0);
  EXPECT_EQ(x.Stem, "x");
}

}  // namespace
}  // namespace tamlor
