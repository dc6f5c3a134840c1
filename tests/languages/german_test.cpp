// The German module: its routines on records made by hand, the analysis of
// listed verbs, and the paradigms of the grammars for one verb per model.
#include <gtest/gtest.h>

#include <string>

#include "kernel/language_options.h"
#include "kernel/module_toolkit.h"
#include "languages/germanic/german/conj_ger.h"
#include "languages/germanic/german/taiv_ger.h"
#include "tests/common/language_forms_test.h"
#include "tests/common/reference_table.h"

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
  EXPECT_EQ(U(Taiv_ger::NormaliseInput(W("\xC3\x9C"
                                         "BEN"))),
            "üben");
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
  EXPECT_EQ(Taiv_ger::Present(ab),
            "schmelze ab/schm*ilzt ab/schm*ilzt ab/schmelzen ab/schmelzt ab/schmelzen ab/");
  EXPECT_EQ(Taiv_ger::Participle(ab), "abgeschmo*lzen/");
  TVerbRecord zer = Record(56, "zerschmelz", "0d{>zer}");
  EXPECT_EQ(Taiv_ger::Participle(zer), "zerschmo*lzen/");
  TVerbRecord both = Record(56, "durchschmelz", "0e{>durch}");
  EXPECT_EQ(Taiv_ger::Participle(both), "durchschmo*lzen;durchgeschmo*lzen/");
  EXPECT_EQ(GetSlashItem(Taiv_ger::Present(both), 1), "durchschmelze;schmelze durch");
}

// The past alternatives start from the whole stem, however long, and a
// participle with "ge" put in is not cut to 30 characters.
TEST(TaivGer, LongStemsKeepTheirWholeForms) {
  const char* stem = "hintereinanderzusammenback";  // 26 characters
  const Text past = Taiv_ger::Past(Record(6, stem));
  EXPECT_EQ(GetSlashItem(past, 1), "hintereinanderzusammenb*uk;hintereinanderzusammenbackte");
  const Text pp = Taiv_ger::Participle(Record(4, "überhintereinanderzusammensag", "0e{>über}"));
  EXPECT_EQ(U(pp), "überhintereinanderzusammensagt;übergehintereinanderzusammensagt/");
}

class GermanTest : public LanguageFormsTest<22, &Taiv_ger::AnalyseVerb> {};

// The auxiliary: the model's "E" (sein), the verb's own "E", the model's
// flag "2" (both) when the verb names none, and the record's value otherwise.
TEST_F(GermanTest, AuxiliaryFromTheModelAndTheVerb) {
  const struct {
    const char* verb;
    int auxiliary;
  } cases[] = {{"gehen", 2},  {"kommen", 2},   {"wandern", 2}, {"schwimmen", 3}, {"schmelzen", 3},
               {"fahren", 3}, {"bekommen", 0}, {"sagen", 0},   {"beginnen", 0}};
  for (const auto& c : cases) EXPECT_EQ(Analyse(c.verb).Auxiliary, c.auxiliary) << c.verb;
}

// Listed verbs carry the items the detector cannot give: own prefixes, "N"
// for a verb that only looks prefixed, the modals' unused tenses.
TEST_F(GermanTest, ListedVerbsCarryTheirOwnItems) {
  EXPECT_EQ(Analyse("geben").Rule, "N");
  EXPECT_EQ(Analyse("beten").Rule, "N");
  EXPECT_EQ(Analyse("mitnehmen").Rule, "0c{>mit}");
  EXPECT_EQ(Analyse("angeben").Rule, "0c{>an}");
  EXPECT_EQ(U(Analyse("übersetzen").Rule), "0e{>über}");
  EXPECT_EQ(Analyse("aufbewahren").Rule, "/0c{>auf}/0d{>be}");
  for (const char* modal :
       {"k\xC3\xB6nnen", "d\xC3\xBCrfen", "m\xC3\xB6gen", "m\xC3\xBCssen", "wollen", "sollen"})
    EXPECT_EQ(Analyse(modal).Rule, "y09/y22/y32") << modal;
  const TVerbRecord unknown = Analyse("blorfen");
  EXPECT_EQ(unknown.Model, 4);
  EXPECT_EQ(unknown.FoundInDatabase, 0);
  EXPECT_EQ(Analyse("").Model, 0);
}

TEST_F(GermanTest, ReferenceParadigmsOfTheGrammars) {
  const int rows = CheckReferenceTable(
      "germanic/german", [](const std::string& verb, int code) { return Forms(verb, code); });
  EXPECT_GT(rows, 800);
}

}  // namespace
}  // namespace tamlor
