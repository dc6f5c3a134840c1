// Middle High German beyond the golden table: the optional letters, the
// analysis, the verb's own rule items, the ending rows, the reference
// paradigms of the grammars and the verb list.
#include <gtest/gtest.h>

#include <string>

#include "kernel/endings.h"
#include "languages/germanic/middle_high_german/conj_mge.h"
#include "languages/germanic/middle_high_german/taiv_mge.h"
#include "tests/common/language_forms_test.h"
#include "tests/common/reference_table.h"

namespace tamlor {
namespace {

class MiddleHighGermanTest : public LanguageFormsTest<27, &Taiv_mge::AnalyseVerb> {};

TEST(ConjMge, OptionalLettersGiveTwoAlternativesFullFirst) {
  const struct {
    const char* form;
    const char* expanded;
  } forms[] = {
      {"+(n)", "+n;+"},
      {"(e)te", "ete;te"},
      {"ge(le)t(e)", "gelet(e);get(e)"},  // only the first group
      {"a)b(", "a)b("},                   // a ")" before the "(" is no group
      {"(", "("},
      {"plain", "plain"},
      {"", ""},
  };
  for (const auto& f : forms) EXPECT_EQ(Conj_mge::ExpandOptional(f.form), f.expanded) << f.form;
  EXPECT_EQ(Conj_mge::RemoveParentheses("a(b)c)"), "abc)");
  // Person by person, every alternative; empty persons stay empty items.
  EXPECT_EQ(Conj_mge::ExpandForms("/l\xEB"
                                  "b(e)te;x(y)//"),
            "/l\xEB"
            "bete;l\xEB"
            "bte;xy;x//");
  EXPECT_EQ(Conj_mge::ExpandForms(""), "");
}

// The ending rows 19-21 stand behind the two pronoun rows.
TEST(ConjMge, EndingRows) {
  const struct {
    int row;
    const char* endings;
  } rows[] = {
      {0, ",st,,en,et,en,"},
      {9, "(e)te,(e)test,(e)te,(e)ten,(e)tet,(e)ten,"},
      {17, "ich,du,\xEBr,wir,ir,sie,"},
      {19, "+(n),+e,+,+n,+t,+nt,"},
      {21, "t(e),te,t(e),ten,ten,ten,"},
  };
  for (const auto& r : rows) {
    std::string joined;
    for (int p = 1; p <= 6; ++p) joined += Conj_mge::GetEnding(r.row * 6 + p) + ",";
    EXPECT_EQ(joined, r.endings) << r.row;
  }
}

TEST_F(MiddleHighGermanTest, AnalyseVerb) {
  const struct {
    const char* verb;
    const char* stem;
    int model;
    int found;
  } cases[] = {
      {"wi\xC3\x9F\xC3\x9F"
       "en",
       "wi\xC3\x9F\xC3\x9F", 2, 1},
      {"st\xC3\xA2n", "st\xC3\xA2", 94, 1},  // "0z": the infinitive's n alone is cut
      {"zellen", "zel", 150, 1},             // "-llen" of model 150: le dropped too
      {"zeln", "zel", 150, 1},
      {"g\xC3\xABrben", "g\xC3\xABrb", 140, 0},  // unlisted: the model guessed for -en
      {"klingeln", "klingel", 150, 0},           // and for -ln
  };
  for (const auto& c : cases) {
    const TVerbRecord rec = Analyse(c.verb);
    EXPECT_EQ(U(rec.Stem), c.stem) << c.verb;
    EXPECT_EQ(rec.Model, c.model) << c.verb;
    EXPECT_EQ(rec.VerbClass, 1) << c.verb;
    EXPECT_EQ(rec.FoundInDatabase, c.found) << c.verb;
    EXPECT_EQ(rec.Reflexive, 0) << c.verb;
  }
  // Model 150 carries its extra items in the verb's rule.
  EXPECT_NE(Analyse("zellen").Rule.find("0x{le>}"), Text::npos);
  EXPECT_EQ(Analyse("zeln").Rule.find("0x{le>}"), Text::npos);
  EXPECT_NE(Analyse("zeln").Rule.find("3f{el>*al}"), Text::npos);
  // A word without an infinitive ending finds no model and no forms, nor
  // does an unlisted verb in -ân, whose guessed model has no row.
  ExpectNotConjugated({"", "xyz", "sl\xC3\xA2n"});
}

// The items of a verb's own rule, which no listed verb uses.
TEST_F(MiddleHighGermanTest, VerbRuleItems) {
  TVerbRecord rec = Analyse("n\xC3\xABmen");
  rec.SetRule("0b{>nemmen}/4b{>genumen}/5g{>nim}");
  EXPECT_EQ(U(Taiv_mge::Infinitive(rec)), "n\xC3\xABmen;nemmen/");
  EXPECT_EQ(U(Taiv_mge::Participle(rec)), "gen*om*en;genumen/");
  EXPECT_EQ(U(Taiv_mge::Imperative(rec)), "/nim//n\xC3\xABmen/n\xC3\xABmet//");
  // Past alternatives: 2f on persons 4-6, 2g {a>T} on persons 1 and 3, 3g
  // a list from the saved stem, 3i the same in the subjunctive only.
  rec.SetRule(W("2f{m>M}/2g{>n\xC3\xA2m}/3g{\xC3\xABm>x/x/x/x/x/x/}/3i{\xC3\xABm>y/y/y/y/y/y/}"));
  EXPECT_EQ(U(Taiv_mge::Past(rec)),
            "n*am;n\xC3\xA2m;nx/n*\xC3\xA6me;nx/n*am;n\xC3\xA2m;nx/n*\xC3\xA2men;n*\xC3\xA2Men;nx/"
            "n*\xC3\xA2met;n*\xC3\xA2Met;nx/n*\xC3\xA2men;n*\xC3\xA2Men;nx/");
  rec.Mood = 1;
  EXPECT_EQ(U(Taiv_mge::Past(rec)),
            "n*\xC3\xA6me;ny;nx/n*\xC3\xA6mest;ny;nx/n*\xC3\xA6me;ny;nx/n*\xC3\xA6men;ny;nx/"
            "n*\xC3\xA6met;ny;nx/"
            "n*\xC3\xA6men;ny;nx/");
  // An inseparable prefix of the verb's rule replaces "ge".
  rec = Analyse("vern\xC3\xABmen");
  EXPECT_EQ(U(Taiv_mge::Participle(rec)), "vern*om*en/");
}

// The paradigms the grammars give (germanic/middle_high_german/reference.tsv) against ours, markers
// removed.
TEST_F(MiddleHighGermanTest, ReferenceParadigmsOfTheGrammars) {
  const int rows =
      CheckReferenceTable("germanic/middle_high_german",
                          [](const std::string& verb, int code) { return Forms(verb, code); });
  EXPECT_GT(rows, 700);
}

TEST_F(MiddleHighGermanTest, VerbListHoldsTheExemplars) {
  const struct {
    const char* verb;
    int model;
  } exemplars[] = {
      {"wi\xDF\xDF"
       "en",
       2},
      {"k\xFCnnen", 5},
      {"s\xEEn", 13},
      {"r\xEEten", 20},
      {"biegen", 30},
      {"n\xEBmen", 40},
      {"g\xEB"
       "ben",
       50},
      {"tragen", 60},
      {"vallen", 70},
      {"loufen", 80},
      {"tuon", 90},
      {"l\xE2n", 91},
      {"g\xE2n", 93},
      {"st\xE2n", 94},
      {"denken", 100},
      {"binden", 110},
      {"brennen", 120},
      {"w\xFCnschen", 140},
      {"zeln", 150},
  };
  ExpectExemplarsListed(exemplars, "");
  // gëben only looks prefixed: its own rule keeps the detector's item out.
  bool found = false;
  Text rule;
  LookUpVerb(27,
             "g\xEB"
             "ben",
             "", found, rule);
  EXPECT_EQ(rule, "N");
}

}  // namespace
}  // namespace tamlor
