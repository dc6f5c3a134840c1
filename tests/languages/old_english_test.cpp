// Old English beyond the golden table: the optional letters, the analysis,
// the steps of the tense routines the golden table does not reach, the
// reference paradigms of the grammars and the verb list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "kernel/module_toolkit.h"
#include "languages/germanic/germanic_rules.h"
#include "languages/germanic/old_english/conj_oen.h"
#include "languages/germanic/old_english/taiv_oen.h"
#include "tests/common/language_folder.h"
#include "tests/common/language_forms_test.h"
#include "tests/common/reference_table.h"

namespace tamlor {
namespace {

class OldEnglishTest : public LanguageFormsTest<23, &Taiv_oen::AnalyseVerb> {};

TEST(ConjOen, ExpandOptionalLetters) {
  const struct {
    const char* forms;
    const char* expanded;
  } cases[] = {
      {"s(t)/", "st;s/"},
      {"a/b(c)d;e(f)/", "a/bcd;bd;ef;e/"},
      {"lecg(e)a\xFE;x/", "lecgea\xFE;lecga\xFE;x/"},
      {"//", "//"},
      {"(ab)(c)/", "ab(c);(c)/"},
      {"a)b(/", "a)b(/"},  // a ")" before the "(" is no pair
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Conj_oen::ExpandOptionalLetters(c.forms), c.expanded) << c.forms;
}

TEST_F(OldEnglishTest, AnalyseVerb) {
  const struct {
    const char* verb;
    const char* stem;
    int model;
    int found;
  } cases[] = {
      {"nerian", "neri", 1, 1},
      {"l\xC3\xA6tan", "l:\xC3\xA6t", 63, 1},  // 0x lengthens the ash
      {"forgietan", "forgiet", 92, 1},
      {"hwurfian", "hwurfi", 1, 0},  // unlisted: the model guessed for -ian
      {"spendan", "spend", 9, 0},    // and for -ndan
  };
  for (const auto& c : cases) {
    const TVerbRecord rec = Analyse(c.verb);
    EXPECT_EQ(U(rec.Stem), c.stem) << c.verb;
    EXPECT_EQ(rec.Model, c.model) << c.verb;
    EXPECT_EQ(rec.VerbClass, 1) << c.verb;
    EXPECT_EQ(rec.FoundInDatabase, c.found) << c.verb;
    EXPECT_EQ(rec.Reflexive, 0) << c.verb;
  }
  // An empty word and one without an infinitive ending find no model.
  ExpectNotConjugated({"", "xyz"});
}

// The verb's own items the listed verbs do not use, and the codes without a
// routine.
TEST_F(OldEnglishTest, RoutineSteps) {
  // The verb's own rule: a second infinitive and a past participle of its own.
  TVerbRecord rec = Analyse("drincan");
  rec.SetRule("0b{>drincean}/4b{>druncnen}");
  EXPECT_EQ(U(Taiv_oen::Infinitive(rec)), "drincan;drincean/");
  EXPECT_EQ(U(Taiv_oen::Participle(rec)), "gedr*unc*en;druncnen/");
  rec.SetRule("0d{>be}");
  rec.Stem = W("bedrinc");
  EXPECT_EQ(U(Taiv_oen::Participle(rec)), "bedr*unc*en/");
  // Codes without a routine give nothing.
  for (int code : {21, 4, 5, 7, 10, 12, 15, 17}) EXPECT_EQ(Forms("drincan", code), "") << code;
}

// The paradigms the grammars give (germanic/old_english/reference.tsv) against ours, markers
// removed, forms not in use left out, long vowels with macrons.
std::string Plain(const std::string& forms) {
  std::string out = PlainForms(forms);
  const std::pair<const char*, const char*> macrons[] = {
      {":\xC3\xA6", "\xC7\xA3"}, {"\xC3\xA4", "\xC4\x81"}, {"\xC3\xAB", "\xC4\x93"},
      {"\xC3\xAF", "\xC4\xAB"},  {"\xC3\xB6", "\xC5\x8D"}, {"\xC3\xBC", "\xC5\xAB"}};
  for (const auto& [from, to] : macrons) {
    const std::string f(from), t(to);
    for (size_t p = out.find(f); p != std::string::npos; p = out.find(f, p + t.size()))
      out.replace(p, f.size(), t);
  }
  return out;
}

TEST_F(OldEnglishTest, ReferenceParadigmsOfTheGrammars) {
  const int rows = CheckReferenceTable(
      "germanic/old_english", [](const std::string& verb, int code) { return Forms(verb, code); },
      &Plain);
  EXPECT_GT(rows, 400);
}

// Every model of the rule table has its exemplar in the reference table, and
// the exemplar is a listed verb of that model.
TEST_F(OldEnglishTest, EveryModelHasAListedExemplar) {
  std::ifstream in(LanguageFolderFile("germanic/old_english", "reference.tsv").string());
  ASSERT_TRUE(in);
  std::set<int> models;
  int model = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("# model ", 0) == 0) {
      model = std::stoi(line.substr(8));
      continue;
    }
    if (model == 0 || line.empty() || line[0] == '#') continue;
    const std::string verb =
        line.substr(line[0] == '~' ? 1 : 0, line.find('\t') - (line[0] == '~' ? 1 : 0));
    const TVerbRecord rec = Analyse(verb.c_str());
    EXPECT_EQ(rec.Model, model) << verb;
    EXPECT_EQ(rec.FoundInDatabase, 1) << verb;
    models.insert(model);
    model = 0;
  }
  for (int m = 1; m <= 104; ++m) {
    EXPECT_FALSE(C_oen::GetRule(m).empty()) << m;
    EXPECT_TRUE(models.contains(m)) << "model " << m << " has no exemplar";
  }
}

TEST_F(OldEnglishTest, VerbListCoversTheClasses) {
  const struct {
    const char* verb;
    int model;
  } exemplars[] = {
      {"nerian", 1},
      {"d\xC3\xABman", 3},
      {"lufian", 6},
      {"habban", 7},
      {"r\xC3\xAF"
       "dan",
       11},
      {"b\xC3\xAB"
       "odan",
       12},
      {"drincan", 14},
      {"beran", 17},
      {"sprecan", 18},
      {"faran", 19},
      {"h\xC3\xA4tan", 20},
      {"witan", 24},
      {"cunnan", 26},
      {"magan", 27},
      {"sculan", 28},
      {"willan", 36},
      {"secgan", 77},
      {"cuman", 58},
      // the anomalous and contracted verbs
      {"g\xC3\xA4n", 31},
      {"wesan", 94},
      {"s\xC3\xAB"
       "on",
       95},
      {"b\xC3\xAB"
       "on",
       96},
      {"sl\xC3\xAB"
       "an",
       97},
      {"t\xC3\xAB"
       "on",
       82},
      {"f\xC3\xB6n", 76},
      {"d\xC3\xB6n", 104},
      // a listed verb of every model: the model of durran, munan and unnan is
      // that of þurfan and cunnan
      {"durran", 30},
      {"munan", 26},
      {"unnan", 26},
  };
  for (const auto& e : exemplars) {
    const TVerbRecord rec = Analyse(e.verb);
    EXPECT_EQ(rec.FoundInDatabase, 1) << e.verb;
    EXPECT_EQ(rec.Model, e.model) << e.verb;
  }
}

}  // namespace
}  // namespace tamlor
