#include "kernel/tamlor_strings.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace tamlor {
namespace {

TEST(RuleTagNumber, ReadsTheNumberAfterAnAnchoredTag) {
  const std::string rule = "1c7/1e6/2b{s>fui}/2c3/5b4";
  const std::vector<std::pair<std::string, int>> cases = {
      {"1c", 7},  {"1e", 6},  {"2c", 3}, {"5b", 4},
      {"2b", 0},  {"3a", -1}, {"1", 0},  // a tag that begins another tag finds it; "c" is no digit
      {"c7", -1},                        // found only at the start of an item
  };
  for (const auto& [tag, value] : cases) EXPECT_EQ(GetRuleTagNumber(tag, rule), value) << tag;
}

TEST(RuleTagNumber, FlagsLastItemsAndEmptyRules) {
  const std::string rule =
      "1p15/1q8/1g{\xF6>*a}/5b{\xF6>_a}/4c{\xF6>o*}/4a{>t}/3a{\xF6>*o}/3b{>te}/3p5/"
      "3c{onn>\xF6nnt}/3q8/y09/y22/y32";
  EXPECT_EQ(GetRuleTagNumber("y09", rule), 0);
  EXPECT_EQ(GetRuleTagNumber("y32", rule), 0);
  EXPECT_EQ(GetRuleTagNumber("2c", rule), -1);
  EXPECT_EQ(GetRuleTagNumber("1p", rule), 15);
  EXPECT_EQ(GetRuleTagNumber("3c", rule), 0);
  Text from, to;
  EXPECT_TRUE(GetRuleTagSubstitution("3c", rule, from, to));
  EXPECT_EQ(from, "onn");
  EXPECT_EQ(to, "\xF6nnt");

  EXPECT_EQ(GetRuleTagNumber("U", ""), -1);
  EXPECT_EQ(GetRuleTagNumber("U", "U/"), 0);
  // The item at the start wins over a later one.
  EXPECT_EQ(GetRuleTagNumber("a", "a5/a9/"), 5);
  // Elsewhere only a tag right after a "/" counts.
  EXPECT_EQ(GetRuleTagNumber("1c", "x1c5/21c6/1c7/1c8"), 7);
  EXPECT_EQ(GetRuleTagNumber("1c", "x1c5//1c"), 0);
  EXPECT_EQ(GetRuleTagNumber("1c", "x1c5/"), -1);
  EXPECT_EQ(GetRuleTagNumber("", "ab/12/"), 12);
}

TEST(RuleTagNumber, ReadsNumbersTheWayTheIntegerConversionDoes) {
  EXPECT_EQ(GetRuleTagNumber("F", "F12{x>y}"), 12);   // digits then a brace
  EXPECT_EQ(GetRuleTagNumber("F", "F-12"), -12);      // a sign that runs to the end
  EXPECT_EQ(GetRuleTagNumber("F", "F-12{x>y}"), 12);  // a sign that does not
  EXPECT_EQ(GetRuleTagNumber("F", "F$1F/"), 31);
  EXPECT_EQ(GetRuleTagNumber("F", "F 7/"), 7);
}

TEST(RuleTagNumber, LongRulesAreReadWhole) {
  // A rule past 255 characters must not wrap positions around.
  std::string rule;
  for (int i = 0; i < 60; ++i) rule += "q" + std::to_string(i) + "x/";
  rule += "k42/m{a>b}/";
  ASSERT_GT(rule.size(), 300u);
  EXPECT_EQ(GetRuleTagNumber("k", rule), 42);
  Text from, to;
  EXPECT_TRUE(GetRuleTagSubstitution("m", rule, from, to));
  EXPECT_EQ(from, "a");
  EXPECT_EQ(to, "b");
}

TEST(RuleTagSubstitution, PartsAbsenceAndUnanchoredParse) {
  const std::string rule = "1c7/1e6/2b{s>fui}/2c3/5b4";
  Text from = "junk", to = "junk";
  EXPECT_TRUE(GetRuleTagSubstitution("2b", rule, from, to));
  EXPECT_EQ(from, "s");
  EXPECT_EQ(to, "fui");
  EXPECT_FALSE(GetRuleTagSubstitution("4a", rule, from, to));
  EXPECT_EQ(from, "");
  EXPECT_EQ(to, "");

  ParseRuleTagSubstitution("1a", "1a{>*}", from, to);
  EXPECT_EQ(from, "");
  EXPECT_EQ(to, "*");
  // The new part may hold "/" and ";".
  EXPECT_TRUE(GetRuleTagSubstitution("3f", "3f{>te/test/te/ten/tet/ten/}", from, to));
  EXPECT_EQ(to, "te/test/te/ten/tet/ten/");
  // Presence is anchored, the parse is not: it reads after the first
  // occurrence of the tag text anywhere.
  EXPECT_TRUE(GetRuleTagSubstitution("b", "ab{x>y}/b{p>q}/", from, to));
  EXPECT_EQ(from, "x");
  EXPECT_EQ(to, "y");
  // Braces without ">" give the braced text as the new part.
  ParseRuleTagSubstitution("z", "z{abc}", from, to);
  EXPECT_EQ(from, "");
  EXPECT_EQ(to, "abc");
  // The rule may be one of the texts written.
  Text shared = "k{u>w}/";
  EXPECT_TRUE(GetRuleTagSubstitution("k", shared, from, shared));
  EXPECT_EQ(from, "u");
  EXPECT_EQ(shared, "w");
}

TEST(SlashItems, GetAndCount) {
  EXPECT_EQ(GetSlashItem("a/b/c/", 0), "a");
  EXPECT_EQ(GetSlashItem("a/b/c/", 1), "a");
  EXPECT_EQ(GetSlashItem("a/b/c/", 3), "c");
  EXPECT_EQ(GetSlashItem("a/b/c/", 4), "");
  EXPECT_EQ(GetSlashItem("a/b/c", 3), "");  // unterminated last item
  EXPECT_EQ(GetSlashItem("a/b/c", 9), "");
  EXPECT_EQ(GetSlashItem("abc", 1), "");
  EXPECT_EQ(CountSlashItems("a/b;c/"), 2);
  EXPECT_EQ(CountSlashItems(""), 0);
}

TEST(Fields, NarrowAndWide) {
  EXPECT_EQ(FieldOf(0, ",", "x,y,z"), "x");
  EXPECT_EQ(FieldOf(2, ",", "x,y,z"), "z");
  EXPECT_EQ(FieldOf(3, ",", "x,y,z"), "");
  EXPECT_EQ(FieldOf(1, "::", "a::b:c::d"), "b:c");
  EXPECT_EQ(FieldOf(-1, ",", "x,y"), "x");
  EXPECT_EQ(FieldOf(0, ",", "plain"), "plain");

  EXPECT_EQ(WideFieldOf(0, u'\t', u"a\tb\tc"), u"a");
  EXPECT_EQ(WideFieldOf(2, u'\t', u"a\tb\tc"), u"c");
  EXPECT_EQ(WideFieldOf(3, u'\t', u"a\tb\tc"), u"");
  EXPECT_EQ(WideFieldOf(-4, u'\t', u"a\tb"), u"a");
  EXPECT_EQ(WideFieldOf(0, u'\t', u""), u"");
}

TEST(ReplaceLast, LastOccurrenceEmptyOldAndAbsentOld) {
  EXPECT_EQ(ReplaceLast("abab", "ab", "X"), "abX");
  EXPECT_EQ(ReplaceLast("abc", "", "d"), "abcd");
  EXPECT_EQ(ReplaceLast("abc", "q", "d"), "abc");
  EXPECT_EQ(ReplaceLast("ab", "abc", "d"), "ab");
  EXPECT_EQ(LastPos("a", "banana"), 6);
  EXPECT_EQ(LastPos("x", "banana"), 0);
}

TEST(GlobalSubstitutions, ReplaceFromLastToFirstAndRescan) {
  // Three "a" in a row: the last two become "A", then one "a" is left alone.
  EXPECT_EQ(ApplyGlobalSubstitutions("baaab", "v{aa>A}/"), "baAb");
  EXPECT_EQ(ApplyGlobalSubstitutions("kaakeekii", "v{aa>A}/v{ee>E}/v{ii>I}/v{uu>U}/"), "kAkEkI");
  // Only "/"-terminated "v" items count.
  EXPECT_EQ(ApplyGlobalSubstitutions("aa", "v{aa>A}"), "aa");
  EXPECT_EQ(ApplyGlobalSubstitutions("aa", "1c7/x{aa>A}/"), "aa");
  // A replacement that creates a new occurrence is replaced again.
  EXPECT_EQ(ApplyGlobalSubstitutions("abb", "v{ab>a}/"), "a");
  // An item that would feed itself forever is left out instead of hanging.
  EXPECT_EQ(ApplyGlobalSubstitutions("aa", "v{a>aa}/v{b>c}/"), "aa");
}

TEST(Alternatives, GetCountAndCharReplacement) {
  EXPECT_EQ(GetAlternative("vo;tu", 1), "vo");
  EXPECT_EQ(GetAlternative("vo;tu", 2), "tu");
  EXPECT_EQ(GetAlternative("vo;tu", 3), "");
  EXPECT_EQ(GetAlternative("vo;tu/", 2), "tu");
  EXPECT_EQ(CountAlternatives("vo;tu"), 2);
  EXPECT_EQ(CountAlternatives(""), 1);
  EXPECT_EQ(CountAlternatives("vo;tu/"), 3);
  EXPECT_EQ(ReplaceCharBySlash(';', "a;b;c"), "a/b/c");
  // Texts past 255 characters are converted whole.
  std::string longForm = std::string(300, 'x') + ";y";
  EXPECT_EQ(ReplaceCharBySlash(';', longForm), std::string(300, 'x') + "/y");
  EXPECT_EQ(GetAlternative(longForm, 2), "y");
}

TEST(Bracketed, GetAndRemove) {
  const std::vector<std::tuple<std::string, bool, std::string, std::string>> cases = {
      // text, found, inner, text without the group
      {"ab[cd]ef", true, "cd", "abef"},  {"[]x", true, "", "x"},
      {"ab]c[d]", false, "", "ab]c[d]"},  // the first close stands first
      {"ab[cd", false, "", "ab[cd"},     {"abcd", false, "", "abcd"},
      {"a[b]c[d]", true, "b", "ac[d]"},
  };
  for (const auto& [text, found, inner, removed] : cases) {
    Text got = "junk";
    EXPECT_EQ(GetBracketed(text, "[", "]", got), found) << text;
    EXPECT_EQ(got, inner) << text;
    EXPECT_EQ(RemoveBracketed(text, "[", "]"), removed) << text;
  }
}

TEST(RightChars, CutsFromTheEnd) {
  EXPECT_EQ(RightChars("hablar", 2), "ar");
  EXPECT_EQ(RightChars("ar", 9), "ar");
  EXPECT_EQ(RightChars("ar", 0), "");
}

}  // namespace
}  // namespace tamlor
