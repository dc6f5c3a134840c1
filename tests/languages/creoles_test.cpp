// The creoles beyond their golden tables: the reference paradigms of the
// grammars, the analysis of listed and unlisted infinitives (the guess by the
// last letter, Cape Verdean's classes and " sig"), the pronoun columns, the
// codes each language does not show, and the verb lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "kernel/engine.h"
#include "kernel/module_toolkit.h"
#include "kernel/verb_db.h"
#include "languages/romance/cape_verdean/taiv_cab.h"
#include "languages/romance/haitian_creole/taiv_hai.h"
#include "languages/romance/jamaican/taiv_jam.h"
#include "languages/romance/korlai_portuguese/taiv_pcc.h"
#include "languages/romance/papiamento/taiv_pap.h"
#include "languages/romance/sranan/taiv_dcs.h"
#include "tests/common/language_folder.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

// The database is opened once by the base; every case names its language.
class CreoleTest : public LanguageFormsTest<33> {
 protected:
  static std::string FormsIn(int language, const std::string& verb, int code,
                             bool pronouns = false) {
    uint8_t found = 0;
    return U(GetTenseForms(language, code, W(verb.c_str()), pronouns, found));
  }
};

// A forms string without its markers.
std::string Plain(const std::string& forms) {
  std::string out;
  for (char c : forms)
    if (c != '*' && c != '+') out += c;
  return out;
}

TEST_F(CreoleTest, ReferenceParadigmsOfTheGrammars) {
  // Each creole's folder keeps its table (reference.tsv): verb<TAB>code<TAB>forms.
  const char* const folders[] = {
      "romance/haitian_creole",    "romance/saint_lucian_creole",   "romance/martiniquais",
      "romance/papiamento",        "romance/batticaloa_portuguese", "romance/papia_cristang",
      "romance/korlai_portuguese", "romance/louisiana_creole",      "romance/sranan",
      "romance/jamaican",          "romance/cape_verdean",
  };
  std::set<int> languages;
  int rows = 0;
  for (const char* folder : folders) {
    const int language = FolderFileLanguage(folder, "reference");
    ASSERT_NE(language, 0) << folder;
    const auto path = LanguageFolderFile(folder, "reference.tsv");
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    std::string line;
    int own = 0;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      const bool differs = line[0] == '~';
      if (differs) line.erase(0, 1);
      const size_t tab1 = line.find('\t');
      const size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
      ASSERT_NE(tab2, std::string::npos) << path << ": " << line;
      const std::string verb = line.substr(0, tab1);
      const int code = std::stoi(line.substr(tab1 + 1, tab2 - tab1 - 1));
      const std::string ours = Plain(FormsIn(language, verb, code));
      const std::string grammar = line.substr(tab2 + 1);
      if (differs)
        EXPECT_NE(ours, grammar) << path << ": " << line << ": now agrees, drop the ~";
      else
        EXPECT_EQ(ours, grammar) << path << ": " << line;
      ++own;
    }
    EXPECT_GT(own, 0) << path;
    languages.insert(language);
    rows += own;
  }
  EXPECT_EQ(languages.size(), 11u);
  EXPECT_GT(rows, 250);
}

// The model an infinitive gets: listed, guessed from its last letter, or none.
TEST_F(CreoleTest, ModelsOfListedAndUnlistedVerbs) {
  const struct {
    int language;
    const char* verb;
    int model;
  } cases[] = {
      {33, "manje", 1}, {33, "zouke", 1}, {33, "bwat", 0},  {34, "sav", 3},   {34, "sé", 2},
      {34, "zoukí", 1}, {35, "sav", 2},   {35, "zoukè", 1}, {35, "zouk", 0},  {36, "tin", 2},
      {36, "plak", 2},  {36, "zoukà", 1}, {37, "ta", 3},    {37, "zouká", 1}, {37, "zoukê", 0},
      {38, "teng", 2},  {38, "zoukê", 1}, {38, "zouk", 0},  {39, "vai", 10},  {39, "xa", 1},
      {39, "xe", 2},    {39, "xi", 3},    {39, "xá", 0},    {40, "zouke", 1}, {40, "zouké", 0},
      {41, "nyan", 1},  {41, "zoku", 1},  {41, "zok", 0},   {86, "nyam", 1},  {86, "zouke", 0},
      {32, "tem", 6},   {32, "zouka", 1}, {32, "zouki", 3}, {32, "zoukm", 6}, {32, "zouku", 5},
      {32, "zouke", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AnalyseVerb(c.language, W(c.verb)), c.model) << c.language << " " << c.verb;
  // Papiamento conjugates every verb; Jamaican only its listed ones.
  EXPECT_EQ(FormsIn(36, "zzz", 2), "a zzz/a zzz/a zzz/a zzz/a zzz/a zzz/");
  EXPECT_EQ(FormsIn(86, "zouke", 0), "");
}

TEST_F(CreoleTest, CapeVerdeanStemsAndClasses) {
  const struct {
    const char* verb;
    const char* stem;
    int cls;
    int model;
  } cases[] = {{"papia", "papi", 1, 1},  {"papia sig", "papi", 1, 1},
               {"kumi", "kum", 2, 2},    {"sér", "sé", 7, 10},
               {"tem", "te", 6, 6},      {"zouku", "zouk", 5, 5},
               {"zouke", "zouke", 0, 0}, {"", "", 0, 0}};
  for (const auto& c : cases) {
    TVerbRecord rec;
    rec.LanguageId = 32;
    Taiv_cab::AnalyseVerb(32, W(c.verb), rec);
    EXPECT_EQ(U(rec.Stem), c.stem) << c.verb;
    EXPECT_EQ(rec.VerbClass, c.cls) << c.verb;
    EXPECT_EQ(rec.Model, c.model) << c.verb;
    EXPECT_EQ(rec.Reflexive, 1) << c.verb;
  }
  // An unlisted verb of class 5 builds both voices from its class letter.
  EXPECT_EQ(FormsIn(32, "zouku", 1), "zoukudu/zoukudu/zoukudu/zoukudu/zoukudu/zoukudu/");
  EXPECT_EQ(FormsIn(32, "zouku sig", 2), "zoukuba/zoukuba/zoukuba/zoukuba/zoukuba/zoukuba/");
}

// The rule items the shipped models do not hold, through the records the
// routines receive: the own rule's stem, infinitive and Cape Verdean stem items.
TEST_F(CreoleTest, OwnRuleItems) {
  TVerbRecord rec;
  rec.LanguageId = 39;
  Taiv_pcc::AnalyseVerb(39, W("fala"), rec);
  rec.Rule = W("0a{a>á}/0b{>falar}");
  EXPECT_EQ(U(Taiv_pcc::Infinitive(rec)), "falá;falar/");
  rec.Rule = "0b{>fal}";
  EXPECT_EQ(U(Taiv_pcc::Infinitive(rec)), "fala;fal/");

  TVerbRecord cab;
  cab.LanguageId = 32;
  Taiv_cab::AnalyseVerb(32, W("papia"), cab);
  cab.Rule = W("0A{i>ie}/0B{i>iê}");
  EXPECT_EQ(U(Taiv_cab::ActiveStem(cab)), "papie");
  EXPECT_EQ(U(Taiv_cab::PassiveStem(cab)), "papiê");
  EXPECT_EQ(U(Taiv_cab::Infinitive(cab)), "papie/");
  EXPECT_EQ(U(Taiv_cab::Present(cab)), "papie/papie/papie/papie/papie/papie/");
}

// The pronoun column: Cape Verdean shows the person labels, Haitian has no
// fifth person.
TEST_F(CreoleTest, PronounColumns) {
  EXPECT_EQ(FormsIn(32, "papia sig", 3), "papiáda/papiáda/papiáda/papiáda/papiáda/papiáda/");
  EXPECT_EQ(FormsIn(32, "papia sig", 3, true), "Sg.1/Sg.2/Sg.3/Pl.1/Pl.2/Pl.3/");
  EXPECT_EQ(FormsIn(32, "papia", 3, true), "Sg.1/Sg.2/Sg.3/Pl.1/Pl.2/Pl.3/");
  EXPECT_EQ(GetSlashItem(W(FormsIn(33, "manje", 1, true).c_str()), 5), "");
}

// Each language shows code 20 and the codes of its table; every other code
// 0-32 gives the empty text (Sranan's second future with "go" six empty persons).
TEST_F(CreoleTest, CodesOutsideTheLayoutAreEmpty) {
  const struct {
    int language;
    const char* verb;
    std::set<int> shown;
  } cases[] = {
      {32, "papia", {0, 1, 2, 3, 20}},
      {33, "manje", {0, 1, 2, 4, 5, 7, 8, 10, 15, 20}},
      {34, "manjé", {0, 2, 5, 7, 8, 20}},
      {35, "manjé", {0, 2, 5, 7, 8, 10, 12, 20}},
      {36, "kome", {2, 5, 8, 10, 12, 20}},
      {37, "kume", {0, 1, 2, 3, 4, 5, 7, 8, 10, 20, 22}},
      {38, "kumí", {0, 2, 5, 8, 10, 12, 15, 20, 21, 31}},
      {39, "fala", {0, 2, 4, 5, 8, 20, 21}},
      {40, "manjé", {0, 2, 4, 5, 7, 8, 10, 14, 15, 20}},
      {41, "nyan", {0, 2, 5, 6, 7, 8, 12, 15, 16, 20}},
      {86, "nyam", {0, 1, 2, 3, 8, 20}},
  };
  for (const auto& c : cases) {
    for (int code = 0; code <= 32; ++code) {
      const std::string forms = FormsIn(c.language, c.verb, code);
      if (c.shown.count(code))
        EXPECT_NE(forms, "") << c.language << " code " << code;
      else
        EXPECT_EQ(forms, "") << c.language << " code " << code;
    }
  }
  EXPECT_EQ(FormsIn(41, "nyan", 16), "//////");
}

// Every list holds its exemplars and at least 150 verbs.
TEST_F(CreoleTest, VerbLists) {
  for (int language : {32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 86})
    EXPECT_GE(VerbCount(language), 150) << language;
  const struct {
    int language;
    const char* verb;
    int model;
  } exemplars[] = {{32, "sér", 10}, {32, "teni", 11}, {32, "keri", 12}, {32, "sta", 13},
                   {32, "bem", 14}, {32, "dibi", 15}, {32, "podi", 16}, {32, "fazi", 17},
                   {34, "sé", 2},   {35, "sé", 3},    {39, "teng", 12}, {39, "vem", 13},
                   {39, "di", 14}};
  for (const auto& e : exemplars) {
    bool found = false;
    Text rule;
    EXPECT_EQ(LookUpVerb(e.language, W(e.verb), "", found, rule), e.model) << e.verb;
    EXPECT_TRUE(found) << e.verb;
  }
}

}  // namespace
}  // namespace tamlor
