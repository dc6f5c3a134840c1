#include "app/lcs.h"

#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace tamlor {
namespace {

// Each pair's edit script (lines joined by ","), rule text and pattern.
TEST(LongestCommonSubsequence, WorkedPairs) {
  struct Case {
    QString from, to, script, rule, pattern;
  };
  const Case cases[] = {
      {"parler", "parlons", "p,a,r,l,#Re,#Rr,#Io,#In,#Is", "parl<er:ons>", "*<er:ons>"},
      {"parl", "parlons", "p,a,r,l,#Io,#In,#Is", "parl<:ons>", "*<:ons>"},
      {"sing", "sang", "s,#Ri,#Ia,n,g", "s<i:a>ng", "*<i:a>*"},
      {"pa", "ppa", "#Ip,p,a", "p<:p>a", "*<:p>?"},
      {"habl", "habl", "h,a,b,l", "habl", "*"},
      {"abc", "", "#Ra,#Rb,#Rc", "<abc:>", "<abc:>"},
      // Beyond the worked pairs: an insertion moves behind a whole run of its
      // letter; a removal and an insertion on the last line join into one group.
      {"paa", "paaa", "p,#Ia,a,a", "paa<:a>", "*<:a>"},
      {"ab", "ac", "a,#Rb,#Ic", "a<b:c>", "*<b:c>"},
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    TaaStringLCS lcs(c.from, c.to);
    const int i = static_cast<int>(c.from.size()), j = static_cast<int>(c.to.size());
    EXPECT_EQ(lcs.EditScript(i, j).replace("\r\n", ","), c.script) << c.from.toStdString();
    EXPECT_EQ(lcs.RuleText(), c.rule) << c.from.toStdString();
    EXPECT_EQ(lcs.Pattern(), c.pattern) << c.from.toStdString();
  }
}

TEST(LongestCommonSubsequence, LengthsOfPrefixes) {
  TaaStringLCS lcs("parler", "parlons");
  EXPECT_EQ(lcs.LCSLength(6, 7), 4);
  EXPECT_EQ(lcs.LCSLength(2, 3), 2);
  EXPECT_EQ(lcs.LCSLength(0, 5), 0);
  EXPECT_EQ(lcs.EditScript(5, 2).replace("\r\n", ","), "p,a,#Rr,#Rl,#Re");
  // Letter case counts.
  EXPECT_EQ(TaaStringLCS("Ab", "ab").RuleText(), "<A:a>b");
}

// Letters that look like group delimiters stay letters, and the pattern can
// be written with other delimiters.
TEST(LongestCommonSubsequence, DelimiterLettersAndBraces) {
  TaaStringLCS lcs("a<b", "a<c>");
  EXPECT_EQ(lcs.Pattern(U'{', U'}'), "*{b:c>}");
  TaaStringLCS accents(QString::fromUcs4(U"f\U00010330r"), QString::fromUcs4(U"f\U00010330s"));
  EXPECT_EQ(accents.Pattern(U'{', U'}'), QString::fromUcs4(U"*{r:s}"));
  EXPECT_EQ(accents.LCSLength(3, 3), 2);  // the astral letter counts once
}

// A form that starts with the root changes only its ending, whatever letters
// the ending repeats; other pairs keep the patterns of the plain subsequence.
TEST(LongestCommonSubsequence, RootPatternKeepsTheSharedStart) {
  const std::pair<QString, QString> same[] = {
      {"parler", "*<er:ons>"}, {"parl", "*<:ons>"}, {"sing", "*<i:a>*"}, {"pa", "*<:p>?"},
      {"habl", "*"},           {"abc", "<abc:>"},   {"ab", "*<b:c>"}};
  const QString forms[] = {"parlons", "parlons", "sang", "ppa", "habl", "", "ac"};
  for (size_t k = 0; k < std::size(same); ++k)
    EXPECT_EQ(TaaStringLCS::RootPattern(same[k].first, forms[k]), same[k].second)
        << same[k].first.toStdString();
  // The plain subsequence keeps the form's last "t" and inserts "ta" before
  // it, which is wrong for every root that does not end in "t".
  EXPECT_EQ(TaaStringLCS("kant", "kantat").Pattern(), "*<:ta>?");
  EXPECT_EQ(TaaStringLCS::RootPattern("kant", "kantat"), "*<:at>");
  EXPECT_EQ(TaaStringLCS::RootPattern("kant", "kantatis", U'{', U'}'), "*{:atis}");
  EXPECT_EQ(TaaStringLCS::RootPattern("kant", "kantisat"), "*<:isat>");
  EXPECT_EQ(TaaStringLCS::RootPattern("kant", "kont"), "*<a:o>*");
}

TEST(LongestCommonSubsequence, MatrixRefusesBadSizesAndIndexes) {
  EXPECT_THROW(TaaLCSMatrix(0, 3), std::invalid_argument);
  EXPECT_THROW(TaaLCSMatrix(1, -1), std::invalid_argument);
  TaaLCSMatrix m(2, 2);
  EXPECT_EQ(m.Item(1, 1), nullptr);
  m.SetItem(1, 1, {3, TaaLCSCell::Diagonal});
  ASSERT_NE(m.Item(1, 1), nullptr);
  EXPECT_EQ(m.Item(1, 1)->length, 3);
  try {
    m.Item(2, 0);
    ADD_FAILURE();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "TaaLCSMatrix.mxGetItem: Row or column index out of bounds");
  }
  EXPECT_THROW(m.SetItem(0, -1, {}), std::out_of_range);
  m.Clear();
  EXPECT_EQ(m.Item(1, 1), nullptr);
  TaaStringLCS lcs("ab", "b");
  EXPECT_THROW(lcs.EditScript(3, 0), std::out_of_range);
}

}  // namespace
}  // namespace tamlor
