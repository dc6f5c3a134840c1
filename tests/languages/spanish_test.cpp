// Spanish end to end beyond the golden table: the verb list and the tense
// codes that set an option while they build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/code_pages.h"
#include "kernel/engine.h"
#include "kernel/module_toolkit.h"
#include "kernel/verb_db.h"
#include "languages/romance/spanish/models_esp.h"
#include "languages/romance/spanish/options.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

class SpanishTest : public LanguageFormsTest<1> {};

// The paradigm cells and the options that change them are the golden table
// romance/spanish/golden.txt (golden_tables_test.cpp).

TEST_F(SpanishTest, SingleSeriesCodesLeaveTheOptionAlone) {
  SpanishOptions().imperfectSubjunctive = 0;
  EXPECT_EQ(Forms("hablar", 26), "hablase/hablases/hablase/hablásemos/hablaseis/hablasen/");
  EXPECT_EQ(SpanishOptions().imperfectSubjunctive, 0);
  SpanishOptions().imperfectSubjunctive = 3;
  EXPECT_EQ(Forms("hablar", 25), "hablara/hablaras/hablara/habláramos/hablarais/hablaran/");
  EXPECT_EQ(SpanishOptions().imperfectSubjunctive, 3);
}

// The imperfect subjunctive (code 3) under the SpanishSubjImperfecto
// option: the -ra and -se series picked and ordered for a verb whose persons
// are stem and ending only and for one whose third person has a form of its
// own (pluguiera); an option outside 0..3 keeps every alternative in place.
TEST_F(SpanishTest, ImperfectSubjunctiveSeries) {
  struct Case {
    const char* verb;
    int option;
    const char* forms;
  };
  const Case cases[] = {
      {"hablar", 4,
       "hablara;hablase/hablaras;hablases/hablara;hablase/habláramos;hablásemos/"
       "hablarais;hablaseis/"
       "hablaran;hablasen/"},
      {"placer", 0, "placiera/placieras/placiera;*pluguiera/placiéramos/placierais/placieran/"},
      {"placer", 2,
       "placiese;placiera/placieses;placieras/placiese;*pluguiese;placiera;*pluguiera/"
       "placiésemos;placiéramos/placieseis;placierais/placiesen;placieran/"},
      {"placer", 3, "placiese/placieses/placiese;*pluguiese/placiésemos/placieseis/placiesen/"},
      {"placer", -1,
       "placiera;placiese/placieras;placieses/placiera;*pluguiera;placiese;*pluguiese/"
       "placiéramos;placiésemos/placierais;placieseis/placieran;placiesen/"},
  };
  for (const Case& c : cases) {
    SpanishOptions().imperfectSubjunctive = c.option;
    EXPECT_EQ(Forms(c.verb, 3), c.forms) << c.verb << " option " << c.option;
  }
}

// Inside one request the module keeps the present and the preterite it
// built for one code for the others: every code of every exemplar (and its
// reflexive), asked inside one scope under option settings that change these
// tenses, set between calls, gives what a call from scratch gives.
TEST_F(SpanishTest, WhatARequestKeepsIsInvisible) {
  struct Setting {
    int voseo, imperfecto, futuro;
  };
  constexpr Setting kSettings[] = {{0, 1, 0}, {1, 0, 1}, {2, 3, 0}, {0, 2, 1}};
  auto put = [](const Setting& s) {
    SpanishOptions().voseo = s.voseo;
    SpanishOptions().imperfectSubjunctive = s.imperfecto;
    SpanishOptions().archaicFutureSubjunctive = s.futuro;
  };
  auto everyCode = [](const Text& verb) {
    Text all;
    for (int code = 0; code <= 32; ++code) all += GetTenseFormsSafe(1, code, verb, false) + "\n";
    return all;
  };
  std::vector<Text> verbs, fresh;
  for (const auto& exemplar : Models_esp::kExemplars)
    for (const char* suffix : {"", "se"}) verbs.push_back(Text(exemplar.verb) + suffix);
  for (const Setting& s : kSettings) {
    put(s);
    for (const Text& verb : verbs) fresh.push_back(everyCode(verb));
  }
  RequestScope scope;
  size_t i = 0;
  for (const Setting& s : kSettings) {
    put(s);
    for (const Text& verb : verbs) EXPECT_EQ(everyCode(verb), fresh[i++]) << Win1252ToUtf8(verb);
  }
}

// The table of exemplars names, for each model, a verb the list gives that model.
TEST_F(SpanishTest, EveryExemplarFollowsItsModel) {
  int previous = 0;
  for (const auto& exemplar : Models_esp::kExemplars) {
    EXPECT_GT(exemplar.model, previous) << "the table goes by model number";
    previous = exemplar.model;
    bool found = false;
    Text rule;
    EXPECT_EQ(LookUpVerb(1, Text(exemplar.verb), "se", found, rule), exemplar.model)
        << Win1252ToUtf8(exemplar.verb);
    EXPECT_TRUE(found) << Win1252ToUtf8(exemplar.verb);
  }
  EXPECT_LE(previous, 106);
}

TEST_F(SpanishTest, VerbList) {
  EXPECT_GE(VerbCount(1), 3000);
  EXPECT_TRUE(VerbExists(1, "haber"));
  bool found = false;
  Text rule;
  EXPECT_EQ(LookUpVerb(1, "haber", "se", found, rule), 3);
  EXPECT_TRUE(found);
  EXPECT_EQ(AnalyseVerb(1, "xyz"), 0);
  EXPECT_EQ(AnalyseVerb(1, "hablotear"), 5);  // not listed: regular by its ending
}

}  // namespace
}  // namespace tamlor
