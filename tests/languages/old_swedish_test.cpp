// Old Swedish beyond the golden table: the analysis, the items of a verb's
// own rule and the steps of the tense routines the listed verbs do not reach,
// the reference paradigms of the grammars and the verb list.
#include <gtest/gtest.h>

#include <string>

#include "kernel/module_toolkit.h"
#include "languages/germanic/germanic_rules.h"
#include "languages/germanic/old_swedish/conj_osw.h"
#include "languages/germanic/old_swedish/taiv_osw.h"
#include "tests/common/language_forms_test.h"
#include "tests/common/reference_table.h"

namespace tamlor {
namespace {

class OldSwedishTest : public LanguageFormsTest<18, &Taiv_osw::AnalyseVerb> {};

TEST(ConjOsw, ExpandOptionalLetters) {
  EXPECT_EQ(U(Conj_osw::ExpandOptionalLetters(W("v\xC3\xAF(r)/iak;i\xC3\xA6k/"))),
            "v\xC3\xAFr;v\xC3\xAF/iak;i\xC3\xA6k/");
}

TEST_F(OldSwedishTest, AnalyseVerb) {
  const struct {
    const char* verb;
    const char* stem;
    int model;
    int found;
  } cases[] = {
      {"kalla", "kall", 100, 1},
      {"bita", "b\xC3\xAFt", 10, 1},               // 0x lengthens the vowel, the last letter goes
      {"\xC3\xBEwa", "\xC3\xBEw\xC3\xA4", 72, 1},  // 0z keeps the whole word
      {"s\xC3\xA6tia", "s\xC3\xA6t", 130, 1},      // 0x{i>} drops the i of -ia
  };
  for (const auto& c : cases) {
    const TVerbRecord rec = Analyse(c.verb);
    EXPECT_EQ(U(rec.Stem), c.stem) << c.verb;
    EXPECT_EQ(rec.Model, c.model) << c.verb;
    EXPECT_EQ(rec.VerbClass, 1) << c.verb;
    EXPECT_EQ(rec.FoundInDatabase, c.found) << c.verb;
    EXPECT_EQ(rec.Reflexive, 0) << c.verb;
  }
  // An empty word and an unlisted verb give no model and no forms: Old
  // Swedish has no model guesser.
  ExpectNotConjugated({"", "xyz", "skrubba"});
}

// The items a verb's own rule may carry, which no listed verb uses.
TEST_F(OldSwedishTest, OwnRuleItems) {
  TVerbRecord rec = Analyse("kalla");
  rec.SetRule(W("0a{>kallä}/0b{>kallæ}/4a{>kallat}/4b{>kallaþ}/5a{>ende}/5g{>kall}"));
  EXPECT_EQ(U(Taiv_osw::Infinitive(rec)), "kall\xC3\xA4;kall\xC3\xA6/");
  EXPECT_EQ(U(Taiv_osw::Participle(rec)), "kallat;kallaþ/");
  EXPECT_EQ(U(Taiv_osw::SecondParticiple(rec)), "kallende/");
  EXPECT_EQ(U(Taiv_osw::Imperative(rec)), "/kall//kallom/kallin//");
  // Alternatives from the unchanged stem: every listed person, endings not added.
  rec.SetRule(W("1f{ll>l/l/l/l/l/l/}/3f{a>o//o////}"));
  EXPECT_EQ(U(Taiv_osw::Present(rec)),
            "kallar;kal/kallar;kal/kallar;kal/kallom;kal/kallin;kal/kalla;kal/");
  EXPECT_EQ(U(Taiv_osw::Past(rec)), "kallaþe;koll/kallaþe/kallaþe;koll/kallaþom/kallaþin/kallaþo/");
  // The older plural past and a person change of the past.
  rec.SetRule(W("2f{þ>d}/2i{/aþe////>/aþi////}"));
  EXPECT_EQ(U(Taiv_osw::Past(rec)),
            "kallaþe/kallaþi/kallaþe/kallaþom;kalladom/kallaþin;kalladin/kallaþo;kallado/");
  rec.Mood = 1;
  rec.SetRule(W("1g{ll>l(l)//////}/3i{a>e//////}/3g{ll>l//////}"));
  EXPECT_EQ(U(Taiv_osw::Present(rec)), "kalle;kall;kal/kalle/kalle/kallom/kallin/kalle/");
  EXPECT_EQ(U(Taiv_osw::Past(rec)), "kallaþe;kell;kal/kallaþe/kallaþe/kallaþom/kallaþin/kallaþe/");
}

// Whole forms (vara: no present person takes an ending), the imperative with
// and without 5g, and the codes without a routine.
TEST_F(OldSwedishTest, RoutineSteps) {
  ExpectForms(std::initializer_list<FormsCase>{
      {"vara", 0, "æ*m;ær*/æ*st/æ*r/æ*rum/æ*rin/æ*ru;*æra;**aru/"},
      {"vara", 8, "/*var//æ*rum/æ*rin//"},
      {"kalla", 8, "/kalla//kallom/kallin//"},  // no 5g: the last letter goes
      {"fara", 8, "/far//farom/farin//"},       // 5g{er>}: kept, then changed
      {"kalla", 22, "kallaþer/"},
      {"kalla", 23, "kallande/"},
  });
  for (int code : {21, 4, 5, 7, 10, 12, 15, 17}) EXPECT_EQ(Forms("kalla", code), "") << code;
}

TEST(OldSwedishRuleTable, SharedRowsAndEmptyModels) {
  EXPECT_FALSE(C_osw::GetRule(150).empty());
  EXPECT_EQ(C_osw::GetRule(150), C_osw::GetRule(151));
  EXPECT_EQ(C_osw::GetRule(151), C_osw::GetRule(152));
  EXPECT_EQ(C_osw::GetRule(143), C_osw::GetRule(165));
  EXPECT_EQ(C_osw::GetRule(104), C_osw::GetRule(106));
  for (int model : {0, 1, 9, 189, 65535}) EXPECT_EQ(C_osw::GetRule(model), "") << model;
}

// The paradigms the grammars give (germanic/old_swedish/reference.tsv) against ours, markers
// removed, forms not in use left out, long vowels with macrons.
std::string Plain(const std::string& forms) {
  std::string out = PlainForms(forms);
  const std::pair<const char*, const char*> macrons[] = {
      {":\xC3\xA6", "\xC7\xA3"}, {":\xC3\xB8", "\xC3\xB8\xCC\x84"}, {"\xC3\xA4", "\xC4\x81"},
      {"\xC3\xAB", "\xC4\x93"},  {"\xC3\xAF", "\xC4\xAB"},          {"\xC3\xB6", "\xC5\x8D"},
      {"\xC3\xBC", "\xC5\xAB"}};
  for (const auto& [from, to] : macrons) {
    const std::string f(from), t(to);
    for (size_t p = out.find(f); p != std::string::npos; p = out.find(f, p + t.size()))
      out.replace(p, f.size(), t);
  }
  return out;
}

TEST_F(OldSwedishTest, ReferenceParadigmsOfTheGrammars) {
  const int rows = CheckReferenceTable(
      "germanic/old_swedish", [](const std::string& verb, int code) { return Forms(verb, code); },
      &Plain);
  EXPECT_GT(rows, 400);
}

TEST_F(OldSwedishTest, VerbListCoversTheClasses) {
  const struct {
    const char* verb;
    int model;
  } exemplars[] = {
      {"bita", 10},
      {"biu\xC3\xBE"
       "a",
       20},
      {"binda", 30},
      {"b\xC3\xA6ra", 40},
      {"giva", 50},
      {"vara", 57},
      {"fara", 60},
      {"\xC3\xBEwa", 72},
      {"heta", 75},
      {"kalla", 100},
      {"d\xC3\xB8ma", 110},
      {"s\xC3\xA6tia", 130},
      {"bo", 150},
      {"hava", 160},
      {"kunna", 180},
      {"vita", 183},
  };
  for (const auto& e : exemplars) {
    const TVerbRecord rec = Analyse(e.verb);
    EXPECT_EQ(rec.FoundInDatabase, 1) << e.verb;
    EXPECT_EQ(rec.Model, e.model) << e.verb;
  }
}

}  // namespace
}  // namespace tamlor
