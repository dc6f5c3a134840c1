/*
 * Checks how a tense layout, a text such as "Nominal forms(20||21||22)/Present(0|10)/", becomes
 * the rows of a tense list. TTenseNames gives the layout for a language number; LayoutToTenseRows
 * asks a forms source for each code in it and drops the codes that come back empty. A row holds
 * depth, label, number of codes kept and the codes, each closed by a bar. FakeForms takes the
 * place of real verb forms, so a test decides which codes exist.
 */
#include "objectmodel/tamlor_tensenames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "kernel/language_tables.h"
#include "kernel/text.h"

namespace tamlor {
namespace {

// A forms source that builds the tenses of a set and nothing else, and
// records what it was asked.
struct FakeForms {
  std::set<int> built;
  std::vector<int> asked;
  // The returned function holds a pointer to this object, so the FakeForms must outlive every call
  // made through it.
  TenseFormsSource Source() {
    return [this](int, int code, const Text& verb, bool pronouns) -> Text {
      EXPECT_FALSE(pronouns);
      asked.push_back(code);
      // Empty text means the tense has no forms; a built code 20 of "falar" gives "falar20/".
      return built.count(code) ? verb + IntToStr(code) + "/" : Text();
    };
  }
};

TEST(TenseNames, SpanishRowsKeepOnlyTheTensesWithForms) {
  // The Spanish module builds neither 32 (compound second participle) nor 9.
  FakeForms fake;
  fake.built = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 22, 30, 31};
  TTenseNames names;
  const std::vector<Text> rows = LayoutToTenseRows(names.GetLayout(1), 1, "hablar", fake.Source());
  const std::vector<Text> expected = {
      "0\tNominal forms\t5\t20|30|21|31|22|",
      "0\tIndicative\t0",
      "1\tPresent\t2\t0|10|",
      "1\tPast\t2\t2|12|",
      "1\tPreterite\t2\t4|14|",
      "1\tFuture\t2\t5|15|",
      "0\tSubjunctive\t0",
      "1\tPresent\t2\t1|11|",
      "1\tPast\t2\t3|13|",
      "1\tFuture\t2\t6|16|",
      "0\tConditional\t2\t7|17|",
      "0\tImperative\t1\t8|",
  };
  EXPECT_EQ(rows, expected);
}

TEST(TenseNames, AGroupWithoutFormsIsStillListedAndGapsAreSkipped) {
  FakeForms fake;
  fake.built = {20, 22};
  const std::vector<Text> rows =
      LayoutToTenseRows("Nominal forms(20||21||22)/Present(0|10)/", 6, "falar", fake.Source());
  EXPECT_EQ(rows, (std::vector<Text>{"0\tNominal forms\t2\t20|22|", "0\tPresent\t0\t"}));
  // The gaps between double bars never reach the source. Code 21 is asked, comes back empty and is
  // dropped, which leaves "20|22|".
  EXPECT_EQ(fake.asked, (std::vector<int>{20, 21, 22, 0, 10}));
}

TEST(TenseNames, TurkishNestsTwoLevelsAndComesBackWithTwoMinusSigns) {
  FakeForms fake;
  const std::vector<Text> rows =
      LayoutToTenseRows(TTenseNames().GetLayout(31), 31, "gelmek", fake.Source());
  ASSERT_GE(rows.size(), 20u);
  EXPECT_EQ(rows[1], "0\tIndicative mood\t0");
  EXPECT_EQ(rows[2], "1\tPresent\t0");
  // An item with codes has a third tab even when no code is kept; a heading stops after its 0.
  EXPECT_EQ(rows[3], "2\tSimple Continuous\t0\t");
  EXPECT_EQ(rows[5], "1\tPast\t0");
  int necessitative = -1;
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i] == "0\tNecessitative mood\t0") necessitative = static_cast<int>(i);
  ASSERT_GE(necessitative, 0);
  // The depth falls from 2 straight to 0 here, so two levels close between neighbouring rows.
  EXPECT_EQ(rows[static_cast<size_t>(necessitative) - 1], "2\tConditional\t0\t");
  EXPECT_EQ(rows.back(), "1\tPast, reportative\t0\t");
  // One row per item.
  const Text layout = TTenseNames().GetLayout(31);
  EXPECT_EQ(rows.size(), static_cast<size_t>(std::count(layout.begin(), layout.end(), '/')));
}

TEST(TenseNames, AlbanianLabelsKeepTheirSpaceBeforeTheCodes) {
  FakeForms fake;
  fake.built = {100, 110, 111, 112};
  const std::vector<Text> rows =
      LayoutToTenseRows(TTenseNames().GetLayout(103), 103, "punoj", fake.Source());
  // Labels are not trimmed: "Optative Present " keeps the space that stands before its bracket.
  const std::vector<Text> expected = {
      "0\tGlossary lookups\t1\t100|",
      "0\tNominal forms\t0",
      "1\tParticiple\t1\t112|",
      "1\tGerund\t0\t",
      "1\tInfinitive\t0\t",
      "0\tIndicative\t0",
      "1\tPresent & Imperfect\t0\t",
      "1\tPast & Future\t0\t",
      "0\tConjunctive\t0",
      "1\tPresent & Imperfect\t0\t",
      "0\tConditional Present\t0\t",
      "0\tAdmirative\t0",
      "1\tPresent & Imperfect\t0\t",
      "0\tOptative Present \t1\t110|",
      "0\tImperative\t1\t111|",
  };
  EXPECT_EQ(rows, expected);
}

TEST(TenseNames, LanguagesWithoutALayout) {
  TTenseNames names;
  for (int id : {0, 13, 19, 60, kMaxLanguageId + 1, -1}) EXPECT_EQ(names.GetLayout(id), "") << id;
  for (int id : {3, 7}) EXPECT_EQ(names.GetLayout(id), names.GetLayout(3));
  // Occitan lists its gerund (21, 31), French and Catalan their present participle.
  EXPECT_TRUE(StartsWith(names.GetLayout(8), "Nominal forms(20|30|21|31|22)/Indicative/"));
  EXPECT_TRUE(StartsWith(names.GetLayout(3), "Nominal forms(20|30|23|32|22)/Indicative/"));
  EXPECT_EQ(names.GetLayout(47), names.GetLayout(49));
  // The temporary FakeForms lives to the end of the full expression, so the pointer in its source
  // stays valid during the call.
  EXPECT_EQ(LayoutToTenseRows("", 1, "x", FakeForms().Source()), std::vector<Text>{});
}

TEST(TenseNames, HindiAndUrduListEachTenseOnceBesideItsScriptTwin) {
  FakeForms fake;
  for (int code = 41; code <= 66; ++code) fake.built.insert({code, code + 100});
  fake.built.insert(20);
  const std::vector<Text> rows =
      LayoutToTenseRows(TTenseNames().GetLayout(47), 47, "bolnaa", fake.Source());
  EXPECT_EQ(rows[2], "1\tPresent\t4\t41|141|42|142|");
  EXPECT_EQ(rows[3], "1\tPast\t4\t43|143|44|144|");
  EXPECT_EQ(rows[4], "1\tPreterite\t2\t45|145|");
  EXPECT_EQ(rows[5], "1\tPerfect\t2\t46|146|");
  // Every code 41-66 once, each followed by its twin.
  std::vector<int> codes;
  for (const Text& row : rows) {
    size_t at = 0;
    // Looks for the third tab, after which the codes start. A row begins with its depth digit, so
    // no tab is at 0 and at == 0 can only mean the first search.
    for (int tab = 0; tab < 3 && at != Text::npos; ++tab) at = row.find('\t', at == 0 ? 0 : at + 1);
    if (at == Text::npos) continue;  // a heading
    for (size_t from = at + 1, bar = row.find('|', from); bar != Text::npos;
         from = bar + 1, bar = row.find('|', from))
      codes.push_back(std::stoi(row.substr(from, bar - from)));
  }
  // Comparing whole vectors also fixes the order and rules out repeats: 20, 41, 141, 42, 142 and
  // so on.
  std::vector<int> expected{20};
  for (int code = 41; code <= 66; ++code) expected.insert(expected.end(), {code, code + 100});
  EXPECT_EQ(codes, expected);
}

}  // namespace
}  // namespace tamlor
