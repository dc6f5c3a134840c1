// The helpers every language module shares: the verb-list step of an
// analysis and the bindings of a module's rule and ending readers.
#include <gtest/gtest.h>

#include <string_view>

#include "kernel/endings.h"
#include "kernel/rule_tables.h"
#include "languages/common/compound_verb.h"
#include "languages/common/listed_verb.h"
#include "languages/common/module_tables.h"

namespace tamlor {
namespace {

// What the fake lookup answers, and the word it was given.
struct LookUpAnswer {
  int model = 0;
  Text rule;
  bool found = false;
};
LookUpAnswer g_answer;
Text g_asked;

int FakeLookUp(std::string_view word, Text& rule, bool& found) {
  g_asked = Text(word);
  rule = g_answer.rule;
  found = g_answer.found;
  return g_answer.model;
}
int FakeLanguageLookUp(int languageId, std::string_view word, Text& rule, bool& found) {
  EXPECT_EQ(languageId, 7);
  return FakeLookUp(word, rule, found);
}

// A small verb list of a language without a guesser: an irregular verb,
// one with an own participle and a regular one (model 0: the ending's).
int FakeSpanishList(int /*languageId*/, std::string_view word, Text& rule, bool& found) {
  struct Entry {
    std::string_view word;
    int model;
    const char* rule;
  };
  static constexpr Entry kList[] = {
      {"poner", 49, ""}, {"morir", 30, "4a{>muerto}/E"}, {"cantar", 0, ""}};
  for (const Entry& e : kList)
    if (e.word == word) {
      found = true;
      rule = e.rule;
      return e.model;
    }
  found = false;
  rule.clear();
  return 0;
}

// An unlisted word made of a prefix and a listed verb of its own model or
// rule takes them, the prefix in front of a whole participle; a regular base,
// an unknown base, a base shorter than asked or a prefix not in the list
// gives nothing; the shortest prefix (longest base) is tried first.
TEST(CompoundVerb, TakesTheListedVerbsModelAndRule) {
  constexpr int kNoGuesser = 250;
  constexpr std::string_view kPrefixes[] = {"re", "ante", "entre", "sobrere"};
  const struct {
    const char* word;
    int model;
    const char* rule;
  } cases[] = {{"anteponer", 49, ""},    {"entremorir", 30, "4a{>entremuerto}/E"},
               {"sobrereponer", 49, ""}, {"recantar", 0, ""},
               {"rexyzar", 0, ""},       {"poner", 0, ""},
               {"conponer", 0, ""}};
  for (const auto& c : cases) {
    const common::CompoundOfListedVerb found =
        common::FindCompoundOfListedVerb(kNoGuesser, c.word, kPrefixes, &FakeSpanishList);
    EXPECT_EQ(found.model, c.model) << c.word;
    EXPECT_EQ(found.rule, c.rule) << c.word;
  }
  EXPECT_EQ(
      common::FindCompoundOfListedVerb(kNoGuesser, "reponer", kPrefixes, &FakeSpanishList, 6).model,
      0);

  TVerbRecord listed;
  listed.FoundInDatabase = 1;
  listed.Model = 5;
  EXPECT_FALSE(
      common::TakeCompoundOfListedVerb(kNoGuesser, "reponer", listed, kPrefixes, &FakeSpanishList));
  EXPECT_EQ(listed.Model, 5);
  TVerbRecord unlisted;
  EXPECT_TRUE(common::TakeCompoundOfListedVerb(kNoGuesser, "reponer", unlisted, kPrefixes,
                                               &FakeSpanishList));
  EXPECT_EQ(unlisted.Model, 49);
  EXPECT_EQ(unlisted.FoundInDatabase, 0);
}

// A model outside a byte is no model; the record keeps the rule and the
// found flag whatever the model.
TEST(ListedVerb, RecordsModelRuleAndFound) {
  const struct {
    int model;
    bool found;
    int recorded;
  } cases[] = {{1, true, 1},   {255, true, 255}, {0, false, 0},
               {256, true, 0}, {-3, true, 0},    {70000, false, 0}};
  for (const auto& c : cases) {
    TVerbRecord rec;
    rec.Model = 99;
    EXPECT_EQ(common::RecordListedVerb(c.model, "1a{e>ie}", c.found, rec), c.recorded) << c.model;
    EXPECT_EQ(rec.Model, c.recorded);
    EXPECT_EQ(rec.Rule, "1a{e>ie}");
    EXPECT_EQ(rec.FoundInDatabase, c.found ? 1 : 0);
  }
  TVerbRecord rec;
  common::RecordListedVerb(3, Text(300, 'x'), true, rec);
  EXPECT_EQ(rec.Rule.size(), static_cast<size_t>(kRuleLen));
}

// The lookup is asked with the word as given, a view of the record's own
// stem included, and the stem is left as it is.
TEST(ListedVerb, AnalyseLooksUpAndRecords) {
  g_answer = {12, "0x{a>e}", true};
  TVerbRecord rec;
  rec.SetStem("cantar");
  EXPECT_EQ(common::AnalyseListedVerb(rec, &FakeLookUp, rec.Stem), 12);
  EXPECT_EQ(g_asked, "cantar");
  EXPECT_EQ(rec.Stem, "cantar");
  EXPECT_EQ(rec.Rule, "0x{a>e}");
  EXPECT_EQ(rec.FoundInDatabase, 1);

  g_answer = {300, "", false};
  EXPECT_EQ(common::AnalyseListedVerb(rec, &FakeLanguageLookUp, 7, "parlare"), 0);
  EXPECT_EQ(g_asked, "parlare");
  EXPECT_EQ(rec.Model, 0);
  EXPECT_EQ(rec.FoundInDatabase, 0);
}

// An empty word is not looked up; an unlisted verb clears the class.
TEST(ListedVerb, ReadListedRecord) {
  g_answer = {5, "r", true};
  g_asked = "untouched";
  TVerbRecord rec;
  rec.VerbClass = 4;
  rec.Reflexive = 1;
  EXPECT_FALSE(common::ReadListedRecord("", rec, &FakeLookUp));
  EXPECT_EQ(g_asked, "untouched");
  EXPECT_EQ(rec.Model, 0);
  EXPECT_EQ(rec.VerbClass, 0);
  EXPECT_EQ(rec.Reflexive, 0);
  EXPECT_EQ(rec.FoundInDatabase, 0);

  rec.VerbClass = 4;
  EXPECT_TRUE(common::ReadListedRecord("geban", rec, &FakeLookUp));
  EXPECT_EQ(rec.Stem, "geban");
  EXPECT_EQ(rec.Model, 5);
  EXPECT_EQ(rec.VerbClass, 4);
}

// The bound readers answer as the engine's lookups by id (Spanish is 1,
// Latin 9); the readers from one give nothing below slot 1.
TEST(ModuleTables, ReadersMatchTheEngine) {
  for (int model : {0, 1, 5, 40, 255, 256, -1})
    EXPECT_EQ(common::RuleOf<1>(model), GetModelRule(1, static_cast<int16_t>(model))) << model;
  for (int slot : {1, 2, 7, 24}) {
    EXPECT_EQ(common::EndingOf<1>(slot), GetEnding(1, slot)) << slot;
    EXPECT_EQ(common::EndingFromOne<9>(slot), GetEnding(9, slot)) << slot;
  }
  EXPECT_EQ(common::EndingFromOne<9>(0), "");
  EXPECT_EQ(common::EndingFromOne<9>(-4), "");
  EXPECT_FALSE(common::RuleOf<1>(1).empty());
}

}  // namespace
}  // namespace tamlor
