// Gothic beyond the golden table: the optional letters, the Gothic-script
// code, the reduplication, the analysis, the steps of the tense routines the
// golden table does not reach, the reference paradigms of the grammars and
// the verb list.
#include <gtest/gtest.h>

#include <string>

#include "kernel/module_toolkit.h"
#include "languages/germanic/germanic_rules.h"
#include "languages/germanic/gothic/conj_got.h"
#include "languages/germanic/gothic/taiv_got.h"
#include "languages/transcriptions.h"
#include "tests/common/language_forms_test.h"
#include "tests/common/reference_table.h"

namespace tamlor {
namespace {

class GothicTest : public LanguageFormsTest<15, &Taiv_got::AnalyseVerb> {};

TEST(ConjGot, ExpandOptionalLetters) {
  EXPECT_EQ(Conj_got::ExpandOptionalLetters("nim(i)s/"), "nimis;nims/");
  EXPECT_EQ(Conj_got::ExpandOptionalLetters("a(b)c;x/(d)(e)//"), "abc;ac;x/d(e);(e)//");
}

// Every person item is converted whole: long items and their ";" alternatives
// keep their last characters.
TEST(TaivGot, ToGothicScript) {
  const struct {
    const char* text;
    const char* code;
  } cases[] = {
      {"haiti\xC3\xBE", "\\\\haitiv"},
      {"hv\xC3\xB4pa;h\xC3\xA1\xC3\xA9\xC3\xAD\xC3\xB3\xC3\xBA\xC3\xA2\xC3\xAA\xC3\xBB",
       "\\\\xopa;haeiouaeu"},
      {"hvh", "\\\\xh"},
      {"", ""},
      // 31 characters and more: nothing is cut.
      {"fulln_anda;fulln_anda;fulln_anda;fulln_anda",
       "\\\\fulln_anda;fulln_anda;fulln_anda;fulln_anda"},
  };
  for (const auto& c : cases) EXPECT_EQ(U(Taiv_got::ToGothicScript(W(c.text))), c.code) << c.text;
  // The page shows every letter of the code in Gothic letters: thorn (v), q, z.
  EXPECT_EQ(transcription::GothicScript("qiv;xaz"),
            u"\U00010335\U00010339\U00010338;\U00010348\U00010330\U00010336");
}

TEST(TaivGot, Reduplicate) {
  const struct {
    const char* stem;
    const char* past;
  } cases[] = {
      {"hait", "h*a\xC3\xADhait"},
      {"hv\xC3\xB4p", "hv*a\xC3\xADhv\xC3\xB4p"},
      {"auk",
       "*a\xC3\xAD"
       "auk"},
      {"l\xC3\xAAt", "l*a\xC3\xADl\xC3\xAAt"},
      {"cant",
       "*a\xC3\xAD"
       "cant"},
      {"", ""},
      // sk, sp, st are repeated whole, s before another consonant alone.
      {"skaid", "sk*a\xC3\xADskaid"},
      {"staut", "st*a\xC3\xADstaut"},
      {"sl\xC3\xAAp", "s*a\xC3\xADsl\xC3\xAAp"},
  };
  for (const auto& c : cases) EXPECT_EQ(U(Taiv_got::Reduplicate(W(c.stem))), c.past) << c.stem;
}

TEST_F(GothicTest, AnalyseVerb) {
  const struct {
    const char* verb;
    const char* stem;
    int model;
    int verbClass;
    int found;
  } cases[] = {
      {"nasjan", "nasj", 100, 1, 1},
      {"salb\xC3\xB4n", "salb", 110, 2, 1},
      {"haitan", "hait", 70, 3, 1},
      {"fullnan", "fulln", 130, 4, 0},  // unlisted: the model guessed for -nan
      {"gawaknan", "gawakn", 130, 4, 1},
      {"lust\xC3\xB4n", "lust", 110, 2, 0},
      {"skauan", "skau", 121, 3, 0},  // guessed too
  };
  for (const auto& c : cases) {
    const TVerbRecord rec = Analyse(c.verb);
    EXPECT_EQ(U(rec.Stem), c.stem) << c.verb;
    EXPECT_EQ(rec.Model, c.model) << c.verb;
    EXPECT_EQ(rec.VerbClass, c.verbClass) << c.verb;
    EXPECT_EQ(rec.FoundInDatabase, c.found) << c.verb;
    EXPECT_EQ(rec.Reflexive, 0) << c.verb;
  }
  ExpectNotConjugated({"", "xyz"});
}

// The verb's own items, which no model reaches: prefixes kept outside the
// reduplication, past alternatives, a participle and an imperative of its own.
TEST_F(GothicTest, RoutineSteps) {
  TVerbRecord rec = Analyse("haitan");
  rec.Stem = W("gahait");
  rec.SetRule("0d{>ga}");
  EXPECT_EQ(U(GetSlashItem(Taiv_got::Past(rec), 1)), "gah*a\xC3\xADhait");
  rec.Stem = W("fragahait");
  rec.SetRule("0d{>ga}/0c{>fra}");
  EXPECT_EQ(U(GetSlashItem(Taiv_got::Past(rec), 1)), "fragah*a\xC3\xADhait");
  rec.Stem = W("hait");
  rec.SetRule("4a{>ins}/4b{>haitans}/5g{>hait}/3f{ait>*aist//}");
  EXPECT_EQ(U(Taiv_got::Participle(rec)), "haitins;haitans/");
  EXPECT_EQ(GetSlashItem(Taiv_got::Imperative(rec), 2), "hait");
  EXPECT_EQ(U(GetSlashItem(Taiv_got::Past(rec), 1)), "h*a\xC3\xADhait;h*aist");
  // The imperative's first persons singular and dual are empty; codes without
  // a routine give nothing.
  const std::string imperative = Forms("nasjan", 8);
  EXPECT_EQ(imperative.substr(0, 1), "/");
  EXPECT_EQ(U(GetSlashItem(W(imperative.c_str()), 4)), "");
  for (int code : {4, 7, 12, 13, 18, 21, 30}) EXPECT_EQ(Forms("nasjan", code), "") << code;
}

// The paradigms the grammars give (germanic/gothic/reference.tsv) against ours, markers
// removed, forms not in use left out.
TEST_F(GothicTest, ReferenceParadigmsOfTheGrammars) {
  const int rows = CheckReferenceTable(
      "germanic/gothic", [](const std::string& verb, int code) { return Forms(verb, code); });
  EXPECT_GT(rows, 800);
}

// Every model's exemplar is listed under its model (the table names them);
// fullnan stays unlisted, so that the guess for -nan shows.
TEST_F(GothicTest, VerbListCoversTheClasses) {
  const struct {
    int model;
    const char* verb;
  } exemplars[] = {
      {1, "witan"},       {3, "kunnan"},  {8, "magan"},     {10, "steigan"},     {20, "biugan"},
      {30, "bindan"},     {40, "niman"},  {50, "giban"},    {53, "bidjan"},      {58, "faran"},
      {64, "standan"},    {70, "haitan"}, {73, "l\xEAtan"}, {85, "wa\xFArkjan"}, {88, "briggan"},
      {89, "gaggan"},     {95, "wisan"},  {96, "wiljan"},   {100, "nasjan"},     {102, "s\xF4kjan"},
      {110, "salb\xF4n"}, {120, "haban"}, {121, "bauan"},
  };
  ExpectExemplarsListed(exemplars, "");
  bool found = true;
  Text rule;
  EXPECT_EQ(LookUpVerb(15, "fullnan", "", found, rule), 130);
  EXPECT_FALSE(found);
}

}  // namespace
}  // namespace tamlor
