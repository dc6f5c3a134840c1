// The deconjugation: the rule table's lookups over small fixture tables, the
// guessing over a fake language module, and the built-in Spanish rules over
// the shipped verb database.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "fixtures.h"
#include "kernel/baseconjugator.h"
#include "kernel/language_options.h"
#include "kernel/module_toolkit.h"
#include "kernel/verb_db.h"
#include "objectmodel/configuration.h"
#include "selvan8/deconjugation_table.h"
#include "selvan8/deconjugator.h"

namespace tamlor {
namespace {

constexpr int kGerman = 22;
constexpr int kSetu = 11;

// A string table with the given blocks (rules already sorted), 124 start items.
class FixtureTable {
 public:
  explicit FixtureTable(const std::map<int, std::vector<std::string>>& blocks) {
    std::vector<std::string> rules;
    std::string start;
    for (int id = 1; id <= 124; ++id) {
      start += std::to_string(rules.size()) + "/";
      if (auto it = blocks.find(id); it != blocks.end())
        rules.insert(rules.end(), it->second.begin(), it->second.end());
    }
    texts_.push_back(start);
    for (size_t i = 0; i < rules.size(); i += 10) {
      std::string s;
      for (size_t j = i; j < rules.size() && j < i + 10; ++j) s += rules[j] + "/";
      texts_.push_back(s);
    }
    for (const std::string& t : texts_) views_.push_back(t);
  }
  TEvalResource Table() const { return TEvalResource(views_); }

 private:
  std::vector<std::string> texts_;
  std::vector<std::string_view> views_;
};

TEST(EvalResource, BlocksEndingsAndLookups) {
  // Id 1 has 12 rules (two strings), sorted by ending + "{": "abas{" before
  // "aba{" before "a{", and the empty ending ("{") last. The very first rule
  // of the block is alone with its ending.
  const FixtureTable fixture(
      {{1,
        {"abas{2.2}>ar|800", "aba{2.1}>ar|800", "aba{2.3}>ar|790", "ais{25.5}>|9684",
         "ais{25.5}>se|552", "amos{0.4}>ar|1000", "amos{1.4}>er|300", "an{0.6}>ar|900",
         "a{0.3}>ar|900", "e{1.1}>ar|10", "o{0.1}>ar|1000", "{8.2}>r|50"}},
       {3, {"o{0.1}>ir|2"}}});
  const TEvalResource rules = fixture.Table();
  EXPECT_EQ(rules.FirstRule(1), 1);
  EXPECT_EQ(rules.RuleCount(1), 12);
  EXPECT_EQ(rules.FirstRule(3), 13);
  EXPECT_EQ(rules.RuleCount(3), 1);
  EXPECT_EQ(rules.RuleCount(2), 0);
  EXPECT_EQ(rules.RuleCount(121), 0);
  EXPECT_EQ(rules.FirstRule(0), 0);
  EXPECT_EQ(rules.GetRule(10), "e{1.1}>ar|10");
  EXPECT_EQ(rules.GetRule(14), "");
  EXPECT_EQ(rules.GetRuleEnding(4), "ais");
  EXPECT_EQ(rules.GetRuleEnding(12), "");

  EXPECT_EQ(rules.FindEnding(1, 13, "abas"), 1);  // the first rule, alone with its ending
  EXPECT_EQ(rules.FindEnding(1, 13, "aba"), 2);   // the first of two
  EXPECT_EQ(rules.FindEnding(1, 13, ""), 12);     // the last rule
  EXPECT_EQ(rules.FindEnding(1, 12, ""), -1);     // never past the range
  EXPECT_EQ(rules.FindEnding(1, 13, "ab"), -1);
  EXPECT_EQ(rules.RulesForEnding(1, "ais"), "ais{25.5}>|9684/ais{25.5}>se|552/");
  EXPECT_EQ(rules.RulesForEnding(3, "a"), "");
  EXPECT_EQ(rules.RulesForWord(1, "hablaba"),
            "{8.2}>r|50/a{0.3}>ar|900/aba{2.1}>ar|800/aba{2.3}>ar|790/");
  EXPECT_EQ(rules.RulesForWord(1, ""), "");

  // Scores 50*1, 900*3, 800*5, 790*5: total 10700.
  EXPECT_EQ(rules.WeighCandidates(1, "hablaba"),
            "hablabar{8.2}0/hablabar{0.3}25/hablar{2.1}37/hablar{2.3}37/");
}

TEST(EvalResource, DamagedStartTablesGiveNoRules) {
  const std::vector<std::string_view> strings = {"5/x/2/", "a{0.1}>b|1/"};
  const TEvalResource rules(strings);
  EXPECT_EQ(rules.RuleCount(1), 0);  // 0 - 5 would be negative
  EXPECT_EQ(rules.RuleCount(2), 2);  // the unreadable item counts as 0
  EXPECT_EQ(rules.GetRule(2), "");
  const TEvalResource none(std::span<const std::string_view>{});
  EXPECT_EQ(none.RulesForWord(1, "abc"), "");
}

// The entries WeighCandidates writes, rebuilt from CandidatesOf.
std::string Rebuilt(const TEvalResource& rules, int id, std::string_view word) {
  std::vector<TEvalResource::Candidate> list;
  if (!rules.CandidatesOf(id, word, list)) return "(text path)";
  std::string out;
  for (const TEvalResource::Candidate& c : list)
    out += c.lemma + std::string(c.info) + std::to_string(c.percent) + "/";
  return out;
}

TEST(EvalResource, CandidatesTakeApartTheWeighedEntries) {
  // Block 1 is sorted; block 2 is not (its "a" rules stand apart), so its
  // runs are where the bisection finds them; block 3's last rule has no
  // information part and an unreadable weight.
  const FixtureTable fixture({{1,
                               {"abas{2.2}>ar|800", "aba{2.1}>ar|800", "aba{2.3}>ar|790",
                                "ais{25.5}>|9684", "a{0.3}>ar|900", "{8.2}>r|50", "{9.1}>|7"}},
                              {2, {"a{0.1}>o|5", "b{0.2}>x|3", "a{0.2}>u|4", "{0.1}>e|1"}},
                              {3, {"o{x.y}>ir|2", "o>er|zz"}}});
  const TEvalResource rules = fixture.Table();
  for (const int id : {1, 2, 3, 4})
    for (const std::string word : {"hablaba", "habla", "cantabas", "a", "ba", "o", "", "xyz"})
      EXPECT_EQ(Rebuilt(rules, id, word), id == 0 ? "" : rules.WeighCandidates(id, word))
          << id << " " << word;
  // Words the entries could not be read back from take the text path.
  for (const std::string word : {"a/a", "a{0.1}a", "a[a"})
    EXPECT_EQ(Rebuilt(rules, 1, word), "(text path)") << word;
  // So do all words of a block whose replacement holds entry syntax.
  const FixtureTable odd({{1, {"a{0.1}>o{x|5"}}});
  EXPECT_EQ(Rebuilt(odd.Table(), 1, "ba"), "(text path)");
}

TEST(EvalResource, BuiltInCandidatesTakeApartTheWeighedEntries) {
  for (const int id : {1, 3, 20, 22, 31})
    for (const std::string word : {"hablábamos", "tuvieron", "parlons", "walked", "abgemacht",
                                   "geliebt", "gidiyorum", "x", "zzzzzzzzzzzzzzzzzzzzzzzz"})
      EXPECT_EQ(Rebuilt(TEvalResource::BuiltIn(), id, word),
                TEvalResource::BuiltIn().WeighCandidates(id, word))
          << id << " " << word;
}

class Deconjugation : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_vo::WriteVerbDb(
        dir_.File("verb.db"),
        {{kGerman, {{"abmachen", 3}, {"machen", 3}, {"sagen", 3}}}, {kSetu, {{"olla", 1}}}});
    ASSERT_EQ(OpenVerbDatabase(dir_.File("verb.db")), 0);
  }
  void TearDown() override { ClearVerbDbIndex(); }

  std::vector<std::string> Guess(const TEvalResource& rules, int id, const std::string& form) {
    std::vector<Text> list;
    EXPECT_TRUE(GuessLemmas(rules, id, form, list, true, false));
    return list;
  }

  testing_vo::TempDir dir_;
  testing_vo::FakeModules modules_{{kGerman, kSetu}};
};

TEST_F(Deconjugation, EmptyFormsAndEmptyBlocksGiveTheNearestVerb) {
  const FixtureTable fixture({{kGerman, {"en{0.1}>en|1"}}});
  const TEvalResource rules = fixture.Table();
  testing_vo::Fake().forms["Present"] = "olla/";
  EXPECT_EQ(Guess(rules, kGerman, ""), (std::vector<std::string>{"abmachen[-->100%]"}));
  EXPECT_EQ(Guess(rules, kSetu, "olla"), (std::vector<std::string>{"olla[100%]", "olla[-->100%]"}));
  EXPECT_EQ(Guess(rules, kSetu, "oll"), (std::vector<std::string>{"olla[-->100%]"}));
  EXPECT_EQ(Guess(rules, kSetu, "zzz"), (std::vector<std::string>{"[-->100%]"}));
}

TEST_F(Deconjugation, CandidatesMustConjugateToTheFormExactly) {
  // Two rules give macht -> machen in the same tense and person with equal
  // scores (3*5, 5*3); a third gives it in another person.
  const FixtureTable fixture({{kGerman, {"ht{0.1}>hen|3", "t{0.1}>en|5", "t{0.2}>en|5"}}});
  const TEvalResource rules = fixture.Table();
  testing_vo::Fake().forms["Present"] = "+macht/ma*cht;macht/";
  EXPECT_EQ(Guess(rules, kGerman, "macht"),
            (std::vector<std::string>{"machen{0.1}[100%]", "machen{0.2}[100%]", "sagen[-->100%]"}));
  // Only with another letter case: rejected.
  testing_vo::Fake().forms["Present"] = "Macht/Macht/";
  EXPECT_EQ(Guess(rules, kGerman, "macht"), (std::vector<std::string>{"sagen[-->100%]"}));
  // Not a database verb: the rules' percentages stay.
  testing_vo::Fake().forms["Present"] = "Zacht/zacht/";
  EXPECT_EQ(Guess(rules, kGerman, "zacht"),
            (std::vector<std::string>{"zachen{0.2}[33%]", "[-->100%]"}));
  testing_vo::Fake().forms["Present"] = "zacht/zacht/";
  EXPECT_EQ(Guess(rules, kGerman, "zacht"),
            (std::vector<std::string>{"zachen{0.1}[33%]", "zachen{0.2}[33%]", "[-->100%]"}));
}

TEST_F(Deconjugation, TakenApartAndThroughTheRuleTextsTheLinesAreTheSame) {
  // The second table adds a rule no form here ends in, whose replacement
  // holds "{": its lookups go through the rule texts.
  const std::vector<std::string> rules = {"cht{0.1}>chten|1", "en{0.1}>en|2", "t{0.1}>en|5",
                                          "t{0.2}>ten|5",     "t{0.3}>|2",    "{0.1}>en|1"};
  std::vector<std::string> odd = rules;
  odd.insert(odd.end() - 1, "zzzz{0.1}>{|1");
  const FixtureTable plainFixture({{kGerman, rules}});
  const FixtureTable oddFixture({{kGerman, odd}});
  const TEvalResource plain = plainFixture.Table();
  const TEvalResource text = oddFixture.Table();
  struct Case {
    std::string present;
    std::string form;
  };
  const std::vector<Case> cases = {
      {"macht/macht/", "macht"},        // a database verb and a made-up one
      {"zacht/zacht/zacht/", "zacht"},  // made-up ones only
      {"machten/", "abgemacht"},        // the retry with a prefix
      {"sagt/", "sagt"},                // found in the first person only
      {"sagen/sagen/", "sagen"},        // the form is a database verb itself
      {"x/", "macht"},                  // nothing conjugates to it
  };
  for (const Case& c : cases) {
    testing_vo::Fake().forms["Present"] = c.present;
    EXPECT_EQ(Guess(plain, kGerman, c.form), Guess(text, kGerman, c.form)) << c.form;
  }
  testing_vo::Fake().forms["Present"] = "macht/macht/";
  EXPECT_EQ(Guess(plain, kGerman, "macht"),
            (std::vector<std::string>{"machen{0.1}[100%]", "sagen[-->100%]"}));
}

TEST_F(Deconjugation, GermanPastParticiplesAreRetriedWithTheirPrefix) {
  const FixtureTable fixture({{kGerman, {"n{0.1}>|1", "ten{0.1}>en|3"}}});
  const TEvalResource rules = fixture.Table();
  testing_vo::Fake().forms["Present"] = "machten/";
  // abgemacht: nothing of its own; machten with prefix ab gives abmachen,
  // while abmachte (not a database verb) is not added.
  EXPECT_EQ(Guess(rules, kGerman, "abgemacht"),
            (std::vector<std::string>{"abmachen{0.1}[100%]", "abmachen[-->100%]"}));
  // gemacht: an empty prefix.
  EXPECT_EQ(Guess(rules, kGerman, "gemacht"),
            (std::vector<std::string>{"machen{0.1}[100%]", "machen[-->100%]"}));
}

TEST_F(Deconjugation, OnlyKnownVerbsWhenAskedAndWithoutInformation) {
  const FixtureTable fixture({{kGerman, {"n{0.1}>|1", "ten{0.1}>en|3"}}});
  const TEvalResource rules = fixture.Table();
  testing_vo::Fake().forms["Present"] = "sagten/";
  std::vector<Text> list;
  GuessLemmas(rules, kGerman, "sagten", list, false, true);
  EXPECT_EQ(list, (std::vector<std::string>{"sagen[100%]", "[-->100%]"}));
  GuessLemmas(rules, kGerman, "zagten", list, false, true);
  EXPECT_EQ(list, (std::vector<std::string>{"[-->100%]"}));
}

// The built-in rules over the shipped Spanish verbs.
class SpanishGuesses : public ::testing::Test {
 protected:
  void SetUp() override {
    savedOptions_ = OptionValues::Current();
    LoadConfiguration(ConfigurationLocation{dir_.Folder(), ""});
    ASSERT_EQ(OpenVerbDatabase(std::string(TAMLOR_OUT_DIR) + "/selvan8/verb.db"), 0);
  }
  void TearDown() override {
    ClearVerbDbIndex();
    savedOptions_.Restore();
  }
  std::vector<Text> Guess(const std::string& form) {
    std::vector<Text> list;
    GuessLemmas(TEvalResource::BuiltIn(), 1, form, list, true, false);
    return list;
  }
  OptionValues savedOptions_;
  testing_vo::TempDir dir_;
};

TEST_F(SpanishGuesses, IrregularFormsFindTheirVerbs) {
  const std::vector<Text> tuvieron = Guess("tuvieron");
  ASSERT_EQ(tuvieron.size(), 2u) << ::testing::PrintToString(tuvieron);
  EXPECT_EQ(tuvieron[0], "tener{4.6}[100%]");
  const std::vector<Text> fuimos = Guess("fuimos");
  EXPECT_NE(std::find(fuimos.begin(), fuimos.end(), "ir{4.4}[100%]"), fuimos.end());
  EXPECT_NE(std::find(fuimos.begin(), fuimos.end(), "ser{4.4}[100%]"), fuimos.end());
  const std::vector<Text> hablar = Guess("hablar");
  EXPECT_NE(std::find(hablar.begin(), hablar.end(), "hablar[100%]"), hablar.end());
  EXPECT_EQ(hablar.back(), "hablar[-->100%]");
}

}  // namespace
}  // namespace tamlor
