// Swedish beyond the golden tables germanic/swedish/golden-21.txt and
// germanic/swedish/golden-19.txt: the model guesser, the joining of stem and ending, the analysis
// of an infinitive, the old forms and subjunctive options on a strong verb, and the principal parts
// of the second Swedish entry (language 19).
#include <gtest/gtest.h>

#include <string>

#include "kernel/engine.h"
#include "kernel/language_options.h"
#include "kernel/module_toolkit.h"
#include "kernel/rule_tables.h"
#include "kernel/verb_db.h"
#include "languages/germanic/swedish/conj_sve.h"
#include "languages/germanic/swedish/options.h"
#include "languages/germanic/swedish/taiv_sve.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

class SwedishTest : public LanguageFormsTest<21, &Taiv_sve::AnalyseVerb> {};

TEST(ConjSve, GuessModel) {
  const struct {
    const char* stem;
    int model;
  } cases[] = {
      {"", 0},
      {"a", 0},
      {"g\xC3\xA5", 4},
      {"bo", 4},
      {"ni", 0},
      {"sy", 4},
      {"bre", 4},
      {"kalla", 1},
      {"ropa", 1},
      {"ringa", 2},
      {"springa", 2},
      {"hänga", 2},
      {"ställa", 2},
      {"glömma", 12},
      {"känna", 13},
      {"bränna", 13},
      {"spänna", 13},
      {"väcka", 3},
      {"trycka", 3},
      {"köpa", 3},
      {"läsa", 3},
      {"lysa", 3},
      {"leva", 1},
      {"leda", 9},
      {"möta", 10},
      {"byta", 10},
      {"vända", 11},
      {"höra", 8},
      {"köra", 8},
      {"fara", 1},
      {"kinna", 1},
      {"krönna", 3},
      {"röja", 3},
      {"tala", 1},
      {"bua", 1},
      {"kalls", 0},
      {"hwa", 0},
      {"\xC3\xA4"
       "cka",
       3},
  };
  for (const auto& c : cases) EXPECT_EQ(Conj_sve::GuessModel(W(c.stem)), c.model) << c.stem;
}

TEST(ConjSve, JoinStemEnding) {
  const JoinCase cases[] = {
      {"känn", "d", 0, "kän+d"},   {"känn", "na", 0, "kän+na"}, {"glömm", "na", 0, "glöm+na"},
      {"glömm", "d", 0, "glömmd"}, {"kyss", "t", 0, "kysst"},   {"fall", "la", 0, "fal+la"},
      {"kall", "ad", 0, "kallad"}, {"bo", "dd", 0, "bodd"},     {"", "d", 0, "d"},
      {"känn", "", 0, "känn"},
  };
  ExpectJoins([](const Text& stem, const Text& ending,
                 int) { return Conj_sve::JoinStemEnding(stem, ending); },
              cases);
}

TEST_F(SwedishTest, AnalyseVerb) {
  const TVerbRecord kalla = Analyse("kalla");
  EXPECT_EQ(kalla.Stem, "kall");
  EXPECT_EQ(kalla.Model, 1);
  EXPECT_EQ(kalla.VerbClass, 1);
  EXPECT_EQ(kalla.Reflexive, 0);
  EXPECT_EQ(kalla.FoundInDatabase, 1);

  const TVerbRecord hoppas = Analyse("hoppas");
  EXPECT_EQ(hoppas.Stem, "hopp");
  EXPECT_EQ(hoppas.Reflexive, 1);
  EXPECT_EQ(hoppas.Model, 1);

  const TVerbRecord skriva = Analyse("skriva");
  EXPECT_EQ(skriva.Model, 20);
  EXPECT_EQ(skriva.VerbClass, 2);

  const TVerbRecord bo = Analyse("bo");
  EXPECT_EQ(bo.Stem, "bo");
  EXPECT_EQ(bo.VerbClass, 3);

  // Unlisted: the guess, not found.
  const TVerbRecord blippa = Analyse("blippa");
  EXPECT_EQ(blippa.Model, 1);
  EXPECT_EQ(blippa.FoundInDatabase, 0);
  EXPECT_EQ(Analyse("").Model, 0);
  EXPECT_EQ(Forms("", 0), "");
}

// The old plural (behind the modern form, marked archaic) and the synthetic
// subjunctive of a strong verb under both options; the periphrastic subjunctive without
// "Konjunktiv".
TEST_F(SwedishTest, OldFormsAndSubjunctive) {
  SwedishOptions().oldForms = 0;
  EXPECT_EQ(Forms("skriva", 2), "skr*ev/skr*ev/skr*ev/skr*ev/skr*ev/skr*ev/");
  EXPECT_EQ(Forms("bära", 8), "/bär//Låt oss bära/bär//");
  SwedishOptions().oldForms = 1;
  EXPECT_EQ(Forms("skriva", 2),
            "skr*ev/skr*ev/skr*ev/skr*ev;½skr*evo/skr*ev;½skr*evo/skr*ev;½skr*evo/");
  EXPECT_EQ(Forms("bära", 3), "b*ure/b*ure/b*ure/b*ure/b*ure/b*ure/");
  EXPECT_EQ(Forms("vara", 0), "*är/*är/*är/*är;½äro*/*är;½vara/*är;½äro*/");
  SwedishOptions().oldForms = 2;
  EXPECT_EQ(Forms("bära", 2), "b*ar/b*ar/b*ar/b*ar;½b*uro/b*ar;½b*uren/b*ar;½b*uro/");
  EXPECT_EQ(Forms("giva", 8), "/giv//givom/given//");
  EXPECT_EQ(Forms("vara", 0), "*är/*är/*är/*är;½äro*/*är;½ären*/*är;½äro*/");

  SwedishOptions().subjunctive = 0;
  SwedishOptions().oldForms = 0;
  EXPECT_EQ(Forms("vara", 3), "*vore/*vore/*vore/*vore/*vore/*vore/");
  EXPECT_EQ(Forms("kalla", 1), "må kalla/må kalla/må kalla/må kalla/må kalla/må kalla/");
  SwedishOptions().oldForms = 1;
  EXPECT_EQ(Forms("vara", 3),
            "skulle vara/skulle vara/skulle vara/skulle vara/skulle vara/skulle vara/");
}

// Deponent verbs: "s" in the present in place of "r", behind every other form.
TEST_F(SwedishTest, DeponentForms) {
  SwedishOptions().oldForms = 0;
  const FormsCase cases[] = {
      {"hoppas", 0, "hoppas/hoppas/hoppas/hoppas/hoppas/hoppas/"},
      {"hoppas", 2, "hoppades/hoppades/hoppades/hoppades/hoppades/hoppades/"},
      {"hoppas", 22, "hoppats/"},
      {"minnas", 0, "minns/minns/minns/minns/minns/minns/"},
      {"minnas", 2, "min+des/min+des/min+des/min+des/min+des/min+des/"},
      {"trivas", 0, "trivs/trivs/trivs/trivs/trivs/trivs/"},
      {"läsas", 0, "läse+s/läse+s/läse+s/läse+s/läse+s/läse+s/"},
  };
  ExpectForms(cases);
}

// Language 19: four principal parts of a listed verb in modern forms only,
// whatever the options; nothing for a verb the list lacks.
TEST_F(SwedishTest, PrincipalPartsOfTheSecondEntry) {
  uint8_t found = 0;
  SwedishOptions().oldForms = 2;
  AllLanguagesOptions().showArchaic = 1;
  EXPECT_EQ(U(GetTenseForms(19, 1, W("skriva"), false, found)), "skriver/skr*ev/skriv/skrivit/");
  EXPECT_EQ(found, 1);
  EXPECT_EQ(SwedishOptions().oldForms, 2);
  EXPECT_EQ(AllLanguagesOptions().showArchaic, 1);
  EXPECT_EQ(U(GetTenseForms(19, 1, W("skriva"), true, found)), "Present/Past/Imperative/Supine/");
  EXPECT_EQ(U(GetTenseForms(19, 20, W("ha"), false, found)), "ha/");
  EXPECT_EQ(U(GetTenseForms(19, 20, W("ha"), true, found)), "");
  EXPECT_EQ(U(GetTenseForms(19, 0, W("skriva"), false, found)), "");
  EXPECT_EQ(U(GetTenseForms(19, 1, W("blippa"), false, found)), "");
  EXPECT_EQ(found, 0);
}

}  // namespace
}  // namespace tamlor
