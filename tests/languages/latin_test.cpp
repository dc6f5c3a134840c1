// Latin beyond the golden table: the class of a dictionary form, the stress
// mark, the analysis, the reference paradigms of the grammars, the verb list.
#include <gtest/gtest.h>

#include <string>

#include "kernel/module_toolkit.h"
#include "kernel/verb_db.h"
#include "languages/romance/latin/conj_lat.h"
#include "languages/romance/latin/models_lat.h"
#include "languages/romance/latin/taiv_lat.h"
#include "tests/common/language_forms_test.h"
#include "tests/common/reference_table.h"

namespace tamlor {
namespace {

class LatinTest : public LanguageFormsTest<9> {
 protected:
  static TVerbRecord Analyse(const char* verb) {
    TVerbRecord rec;
    Taiv_lat::AnalyseVerb(9, W(verb), rec);
    return rec;
  }
};

TEST(ConjLat, ClassAndStress) {
  struct {
    const char* word;
    int cls;
  } classes[] = {{"amo", 1},    {"moneo", 2}, {"audio", 4}, {"hortor", 1}, {"vereor", 2},
                 {"patior", 4}, {"amö", 0},   {"sum", 0},   {"", 0}};
  for (const auto& c : classes) EXPECT_EQ(Conj_lat::ConjugationClass(W(c.word)), c.cls) << c.word;
  struct {
    const char* text;
    const char* marked;
  } stress[] = {{"am", "\"am"}, {"amäb", "am\"äb"}, {"cap", "c\"ap"},
                {"d", "d"},     {"", ""},           {"a\"ud", "a\"\"ud"}};
  for (const auto& c : stress) EXPECT_EQ(U(Conj_lat::MarkStress(W(c.text))), c.marked) << c.text;
}

TEST_F(LatinTest, AnalyseVerb) {
  struct {
    const char* verb;
    const char* stem;
    int cls;
    int deponent;
  } cases[] = {{"amo", "am", 1, 0},     {"hortor", "hort", 1, 1}, {"vereor", "ver", 2, 1},
               {"patior", "pat", 4, 1}, {"rego", "reg", 3, 0},    {"capio", "cap", 4, 0},
               {"audio", "aud", 4, 0},  {"sum", "es", 3, 0},      {"possum", "poses", 3, 0},
               {"eo", "", 3, 0},        {"nolo", "nöl", 3, 0},    {"prosum", "prödes", 3, 0},
               {"do", "d", 3, 0}};
  for (const auto& c : cases) {
    const TVerbRecord rec = Analyse(c.verb);
    EXPECT_EQ(U(rec.Stem), c.stem) << c.verb;
    EXPECT_EQ(rec.VerbClass, c.cls) << c.verb;
    EXPECT_EQ(rec.Reflexive, c.deponent) << c.verb;
  }
  // A word the list lacks takes the guessed model; one ending in r with no
  // class is not deponent.
  EXPECT_EQ(Analyse("laudor").Reflexive, 1);
  EXPECT_EQ(U(Analyse("xyzr").Stem), "xyzr");
  EXPECT_EQ(Analyse("xyzr").Reflexive, 0);
}

// The steps the golden table does not reach: models with special cases, the
// second class of an own rule, the passive of a verb of class 3.
TEST_F(LatinTest, ModelSteps) {
  const FormsCase cases[] = {
      {"rego", 10, "regor/r\"egeris/r\"egitur/r\"egimur/reg\"iminï/reg\"untur/"},
      {"capio", 40, "c\"apere/"},
      {"capio", 30, "c\"apï/"},
      {"facio", 30, "f*ieri/"},
      {"facio", 10, "f*ïö/f*ïs/f*it/f*ïmus/f*ïtis/f*ïunt/"},
      {"volo", 40, "vel*le/"},
      {"sum", 2, "e*ram/e*räs/e*rat/e*r\"ämus/e*r\"ätis/e*rant/"},
      {"sum", 5, "e*rö/e*ris/e*rit/\"e*rimus/\"e*ritis/e*runt/"},
      {"possum", 4, "po*tuï/po*tu\"istï/po*tuit/po*tuimus/po*tu\"istis/po*tu\"ërunt/"},
      {"nolo", 0, "nölö/nön *vïs/nön *vult/n\"öl*umus/n*ön vultis/nölunt/"},
      {"eo", 1, "*eam/*eäs/*eat/*e\"ämus/*e\"ätis/*eant/"},
      {"do", 22, "d*äns;d*\"antis/"},
      {"mitto", 14, "missus sum/missus es/missus est/missï sumus/missï estis/missï sunt/"},
      {"hortor", 4,
       "_hort\"ävï/_hortäv\"istï/_hort\"ävit/_hort\"ävimus/_hortäv\"istis/_hortäv\"ërunt/"},
  };
  ExpectForms(cases);
}

// The paradigms the grammars give (romance/latin/reference.tsv) against ours, with the
// markers and stress marks removed, the forms not in use left out and the
// long vowels as the grammars write them.
std::string Plain(const std::string& forms) {
  std::string out = PlainForms(forms, {"*", "+", "\""});
  const std::pair<const char*, const char*> macrons[] = {
      {"ä", "ā"}, {"ë", "ē"}, {"ï", "ī"}, {"ö", "ō"}, {"ü", "ū"}};
  for (const auto& [from, to] : macrons)
    for (size_t p = out.find(from); p != std::string::npos; p = out.find(from, p))
      out.replace(p, 2, to);
  return out;
}

TEST_F(LatinTest, ReferenceParadigmsOfTheGrammars) {
  const int rows = CheckReferenceTable(
      "romance/latin", [](const std::string& verb, int code) { return Forms(verb, code); }, &Plain);
  EXPECT_GT(rows, 200);
}

TEST_F(LatinTest, MandatoryVerbsAreListedWithTheirModels) {
  using namespace Models_lat;
  const struct {
    int model;
    const char* verb;
  } exemplars[] = {{kSum, "sum"},     {kSum, "possum"},    {kSum, "prosum"},   {kSum, "absum"},
                   {kEo, "eo"},       {kEo, "redeo"},      {kFero, "fero"},    {kFero, "refero"},
                   {kVolo, "volo"},   {kVolo, "nolo"},     {kVolo, "malo"},    {kFio, "fio"},
                   {kFacio, "facio"}, {kCapio, "capio"},   {kDo, "do"},        {kEdo, "edo"},
                   {kOrior, "orior"}, {kMemini, "memini"}, {kCapio, "inquam"}, {kCaedo, "caedo"},
                   {kCaedo, "cado"}};
  ExpectExemplarsListed(exemplars, "se ");
}

}  // namespace
}  // namespace tamlor
