// Romanian beyond the golden table: the joining of stem and ending, the
// classes, the analysis of an infinitive (and of "se " and an infinitive),
// rule items the table romance/romanian/golden.txt does not reach (read from records made here),
// the items of a verb's own rule, and the verb list. Texts are in the
// internal notation ("\xE5" a-breve, "S" s-comma, "T" t-comma).
#include <gtest/gtest.h>

#include <string>

#include "kernel/code_pages.h"
#include "kernel/engine.h"
#include "kernel/module_toolkit.h"
#include "kernel/rule_tables.h"
#include "kernel/verb_db.h"
#include "languages/romance/romanian/conj_rom.h"
#include "languages/romance/romanian/models_rom.h"
#include "languages/romance/romanian/taiv_rom.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

class RomanianTest : public LanguageFormsTest<5, &Taiv_rom::AnalyseVerb> {};

// A record as the analysis leaves it, for the rule items no listed verb has.
TVerbRecord Record(const char* stem, int model, int verbClass, const char* ownRule = "") {
  TVerbRecord rec;
  rec.LanguageId = 5;
  rec.Stem = W(stem);
  rec.Model = static_cast<uint8_t>(model);
  rec.VerbClass = static_cast<uint8_t>(verbClass);
  rec.Rule = W(ownRule);
  return rec;
}

TVerbRecord WithMood(TVerbRecord rec, int mood, int compound = 0) {
  rec.Mood = static_cast<uint8_t>(mood);
  rec.Compound = static_cast<uint8_t>(compound);
  return rec;
}

TEST(ConjRom, JoinStem) {
  const JoinCase cases[] = {
      {"parc", "ez", 1, "parc+hez"},
      {"parc", "i", 1, "parc+hi"},
      {"parc", "\xC3\xA5", 1, "parc\xC3\xA5"},
      {"zic", "i", 3, "zici"},
      {"c\xC3\xA2nt", "i", 1, "+c\xC3\xA2nTi"},
      {"scot", "i", 3, "+scoTi"},
      {"lucr", "ez", 1, "lucrez"},
      {"cit", "esc", 4, "citesc"},
      {"cit", "im", 4, "+ciTim"},
      {"x", "", 0, "x"},
  };
  ExpectJoins(&Conj_rom::JoinStem, cases);
}

TEST(ConjRom, ClassesAndRules) {
  struct {
    const char* infinitive;
    int cls;
  } cases[] = {{"lucra", 1},       {"cobor\xC3\xAE", 5}, {"vedea", 2}, {"face", 3}, {"dormi", 4},
               {"t\xC3\xA5ia", 1}, {"urm\xC3\xA5", 1},   {"x", 0},     {"", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(Conj_rom::VerbClass(W(c.infinitive)), c.cls) << c.infinitive;
  for (int model : {0, 1, 16, 22, 24, 53, 152, 255}) EXPECT_EQ(GetModelRule(5, model), "") << model;
  EXPECT_EQ(U(GetModelRule(5, Models_rom::kFi)),
            "1s{f>sunt;*s\xC3\xAEnt,eSti,este;*e,suntem,sunteTi,sunt;*s\xC3\xAEnt,}/"
            "1t{f>fiu,fii,fie,fim,fiTi,fie,}/"
            "3d{fe>*er}/4a{>*ost}/2c{ost>*us}/2h{se>*}/5a{>*i}");
  EXPECT_EQ(U(GetModelRule(5, 147)), "1c{d>*z}/1h{d>*ad\xC3\xA5}/4c{>*s}/5a{d>*g}");
}

TEST_F(RomanianTest, AnalyseVerb) {
  struct {
    const char* text;
    const char* stem;
    int cls;
    int reflexive;
  } cases[] = {
      {"se sp\xC3\xA5la", "sp\xC3\xA5l", 1, 1},
      {"se spAla", "sp\xC3\xA5l", 1, 1},
      {"sp\xC3\xA3la", "sp\xC3\xA5l", 1, 0},
      {"vedea", "ved", 2, 0},
      {"dormi", "dorm", 4, 0},
      {"hot\xC3\xA5r\xC3\xAE", "hot\xC3\xA5r", 5, 0},
      {"crea", "cre", 1, 0},
      {"agrea", "agre", 1, 0},
      {"veghea", "veghe", 1, 0},
  };
  for (const auto& c : cases) {
    const TVerbRecord rec = Analyse(c.text);
    EXPECT_EQ(U(rec.Stem), c.stem) << c.text;
    EXPECT_EQ(rec.VerbClass, c.cls) << c.text;
    EXPECT_EQ(rec.Reflexive, c.reflexive) << c.text;
  }
  EXPECT_EQ(Analyse("crea").Model, Models_rom::kLucra);
  EXPECT_EQ(Analyse("veghea").Model, Models_rom::kVeghea);
  EXPECT_EQ(Analyse("lucra").FoundInDatabase, 1);

  // Not listed: the default model of the class; a consonant gives no model.
  struct {
    const char* text;
    int model;
  } unlisted[] = {{"xyzica", 66}, {"xyza", 7},  {"xyz\xC3\xA5", 7},  {"xyzea", 13},
                  {"xyze", 64},   {"xyzi", 19}, {"xyz\xC3\xAE", 21}, {"xyz", 0}};
  for (const auto& c : unlisted) {
    const TVerbRecord rec = Analyse(c.text);
    EXPECT_EQ(rec.Model, c.model) << c.text;
    EXPECT_EQ(rec.FoundInDatabase, 0) << c.text;
  }
  EXPECT_EQ(U(Analyse("xyzea").Stem), "xyz");
  EXPECT_EQ(AnalyseVerb(5, "xyz"), 0);
}

// Models 10 and 110 are class 1 whatever the ending, and keep the e of -ea.
TEST_F(RomanianTest, ModelsOfClassOne) {
  for (const char* verb : {"veghea", "\xC3\xAEngenunchea"}) {
    const TVerbRecord rec = Analyse(verb);
    EXPECT_EQ(rec.VerbClass, 1) << verb;
    EXPECT_TRUE(EndsWith(rec.Stem, "e")) << verb;
  }
}

// Rule items no listed verb reaches, on records made here.
TEST(TaivRom, RuleItems) {
  // 1w2: "\xC3\xA5l" stays out of 1b and comes back after it.
  EXPECT_EQ(U(Taiv_rom::Present(Record("b\xC3\xA5t\xC3\xA5l", 98, 1))),
            "b+at\xC3\xA5l/b+at\xC3\xA5li/b+at\xC3\xA5l\xC3\xA5/b\xC3\xA5t\xC3\xA5l\xC3\xA5m/"
            "b\xC3\xA5t\xC3\xA5laTi/b+at\xC3\xA5l\xC3\xA5/");
  // Model 2 holds 1a and 1b: only 1a acts.
  EXPECT_EQ(GetSlashItem(Taiv_rom::Present(Record("t\xC3\xA5ot", 2, 1)), 1), W("t\xC3\xA5ot"));
  // 1m1: the -ez forms as second alternatives, the subjunctive's in -eze.
  EXPECT_EQ(U(Taiv_rom::Present(Record("lucr", 112, 1))),
            "lucr;lucrez/lucri;lucrezi/lucr\xC3\xA5;lucreaz\xC3\xA5/lucr\xC3\xA5m/lucraTi/"
            "lucr\xC3\xA5;lucreaz\xC3\xA5/");
  EXPECT_EQ(U(GetSlashItem(Taiv_rom::Present(WithMood(Record("lucr", 112, 1), 1)), 3)),
            "lucre;lucreze");
  // Compound present with both moods, the compound future only with Mood 0.
  EXPECT_EQ(U(Taiv_rom::Present(WithMood(Record("lucr", 7, 1), 1, 1))),
            "fi lucrat/fi lucrat/fi lucrat/fi lucrat/fi lucrat/fi lucrat/");
  EXPECT_EQ(Taiv_rom::FutureAndConditional(WithMood(Record("lucr", 7, 1), 1, 1)), "");
  EXPECT_EQ(Taiv_rom::Past(WithMood(Record("lucr", 7, 1), 1, 1)), "");
  // A class-0 verb gets no class ending.
  EXPECT_EQ(Taiv_rom::Participle(Record("xyz", 1, 0)), "xyz/");
  EXPECT_EQ(Taiv_rom::Infinitive(Record("xyz", 1, 0)), "a xyz/");
}

// The items of a verb's own rule.
TEST(TaivRom, OwnRuleItems) {
  EXPECT_EQ(U(Taiv_rom::Present(Record("lucr", 7, 1, "1c{\xC3\xA5>e}/2b{ezi>ez}"))),
            "lucrez/lucrez/lucreaz\xC3\xA5;lucreaze/lucr\xC3\xA5m/lucraTi/lucreaz\xC3\xA5/");
  EXPECT_EQ(U(Taiv_rom::Present(WithMood(Record("lucr", 7, 1, "1g{e>\xC3\xA5}"), 1))),
            "lucrez/lucrezi/lucreze;lucrez\xC3\xA5/lucr\xC3\xA5m/lucraTi/lucreze;lucrez\xC3\xA5/");
  EXPECT_EQ(Taiv_rom::Participle(Record("lucr", 7, 1, "4a{>lucrit}/4b{>lucrut}")),
            "*lucrit;*lucrut/");
  // The model's participle items win over an own 4a.
  EXPECT_EQ(Taiv_rom::Participle(Record("zic", 69, 3, "4a{>zicut}")), "*zis/");
  EXPECT_EQ(Taiv_rom::Infinitive(Record("lucr", 7, 1, "0b{>lucrare}")), "a lucra;a lucrare/");
  EXPECT_EQ(U(Taiv_rom::Gerund(Record("lucr", 7, 1, "1l{\xC3\xA2nd>\xC3\xAEnd}"))),
            "lucr\xC3\xA2nd;lucr\xC3\xAEnd/");
  EXPECT_EQ(U(Taiv_rom::Imperative(Record("lucr", 7, 1, "1h{eaz\xC3\xA5>\xC3\xA5}"))),
            "/lucreaz\xC3\xA5;lucr\xC3\xA5///lucraTi//");
  EXPECT_EQ(U(Taiv_rom::Past(Record("lucr", 7, 1, "1i{m>u}"))),
            "lucram;lucrau/lucrai/lucra/lucram;lucrau/lucraTi/lucrau/");
  EXPECT_EQ(
      U(Taiv_rom::Preterite(Record("lucr", 7, 1, "1j{i>ii}/1k{\xC3\xA5>a}"))),
      "lucrai;lucraii/lucraSi/lucr\xC3\xA5;lucra/lucrar\xC3\xA5m/lucrar\xC3\xA5Ti/lucrar\xC3\xA5/");
}

// The codes of the Romanian page (Nominal forms 20 30 22 21; Indicative 0 10,
// 2 12, 4, Future 5 15 25 26; Subjunctive 1 11, 3; Conditional 7 17;
// Imperative 8) all have forms; the codes it leaves out have none.
TEST_F(RomanianTest, TheCodesOfThePage) {
  for (int code : {20, 30, 22, 21, 0, 10, 2, 12, 4, 5, 15, 25, 26, 1, 11, 3, 7, 17, 8, 27}) {
    uint8_t found = 0;
    const Text forms = GetTenseForms(5, code, "lucra", false, found);
    EXPECT_EQ(found, 1) << code;
    EXPECT_FALSE(StripFormMarkers(ReplaceAll(forms, "/", "")).empty()) << code;
    EXPECT_EQ(CountSlashItems(forms), code >= 20 && code != 25 && code != 26 && code != 27 ? 1 : 6)
        << code;
  }
  for (int code : {6, 9, 13, 14, 16, 18, 19, 23, 24, 28, 29, 32}) {
    uint8_t found = 0;
    EXPECT_EQ(GetTenseForms(5, code, "lucra", false, found), "") << code;
  }
}

// A reflexive form that carries its pronoun (m-am sp\xE5lat, sp\xE5l\xE5-te)
// gets none in the pronoun column; the others keep theirs.
TEST_F(RomanianTest, AReflexivePronounStandsOnceBesideItsForm) {
  const struct {
    int code;
    const char* pronouns;
  } kCases[] = {{10, "//////"},
                {7, "//////"},
                {17, "//////"},
                {8, "//////"},
                {2, "m\xE5/te/se/ne/v\xE5/se/"},
                {5, "m\xE5/te/se/ne/v\xE5/se/"}};
  for (const auto& c : kCases) {
    uint8_t found = 0;
    EXPECT_EQ(GetTenseForms(5, c.code, W("se sp\xC3\xA5la"), true, found), c.pronouns) << c.code;
  }
  uint8_t found = 0;
  EXPECT_EQ(GetTenseForms(5, 10, "lucra", true, found), "eu/tu/el/noi/voi/ei/");
}

TEST_F(RomanianTest, EveryExemplarFollowsItsModel) {
  ExpectExemplarsListed(Models_rom::kExemplars, "se");
}

TEST_F(RomanianTest, VerbList) {
  EXPECT_GE(VerbCount(5), 2500);
  EXPECT_TRUE(VerbExists(5, "lucra"));
  EXPECT_TRUE(VerbExists(5, W("hot\xC3\xA5r\xC3\xAE")));
}

}  // namespace
}  // namespace tamlor
