#include "kernel/transducer.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace tamlor {
namespace {

struct Case {
  std::string pattern, input;
  bool matches;
  std::string output;
};

void ExpectApply(const TTransducer& t, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    Text out = "junk";
    EXPECT_EQ(t.Apply(c.pattern, c.input, out), c.matches) << c.pattern << " on " << c.input;
    EXPECT_EQ(out, c.output) << c.pattern << " on " << c.input;
  }
}

TEST(Transducer, LiteralsWildcardsAndPairs) {
  TTransducer t;
  ExpectApply(
      t, {
             {"*(a:i\xB4)", "pisat", false, ""},  // the input must end in the pair's left side
             {"*(a:i\xB4)", "pisa", true, "pisi\xB4"},
             {"*(:vshi)", "pisa", true, "pisavshi"},
             {"ab?", "ab", true, "ab"},  // a final "?" may meet the end of the input
             {"ab?", "abc", true, "abc"},
             {"ab?", "abcd", false, ""},
             {"", "", true, ""},
             {"", "a", false, ""},
             {"*ab", "ab", false, ""},  // "*" takes at least one character
             {"*b", "ab", true, "ab"},
             {"*ab", "xayab", true, "xayab"},  // the failed try at the first "a" leaves no trace
             {"(:x)", "", true, "x"},
             {"(x:)", "x", true, ""},
             {"(abc)", "abc", true, ""},  // no ":": nothing is written
             {"p(ai:e)t", "pait", true, "pet"},
             {"p(ai:e)t", "pet", false, ""},
             {"a[b", "a[b", true, "a[b"},  // brackets without a partner are literals
             {"(x", "(x", true, "(x"},
             {"(?:x)", "?", true, "x"},  // a pair's side is read as plain characters
             {"(?:x)", "a", false, ""},
             {"*(e:)?", "sede", true, "sed"},
         });
}

TEST(Transducer, DirectionZeroReadsTheRightSide) {
  TTransducer t;
  Text out;
  EXPECT_TRUE(t.Transduce("*(a:i\xB4)", "pisi\xB4", out, 0, 0));
  EXPECT_EQ(out, "pisa");
  out = "pre:";
  EXPECT_FALSE(t.Transduce("(a:b)", "a", out, 0, 0));
  EXPECT_EQ(out, "pre:");  // a failure leaves the output as it was
  EXPECT_TRUE(t.Transduce("(a:b)", "b", out, 0, 0));
  EXPECT_EQ(out, "pre:a");
}

TEST(Transducer, ApplyAnyTakesTheFirstMatchAndStopsAtAnEmptyPattern) {
  TTransducer t;
  const std::vector<std::tuple<std::string, std::string, bool, std::string>> cases = {
      {"a|b|c", "b", true, "b"},
      {"*(a:i)|*(at:u)", "pisat", true, "pisu"},
      {"*(a:i)|*a", "pisa", true, "pisi"},  // the first that matches wins
      {"a||b", "b", false, ""},             // "b" is never tried
      {"a|b", "c", false, ""},
      {"", "", true, ""},
  };
  for (const auto& [patterns, input, matches, output] : cases) {
    Text out = "junk";
    EXPECT_EQ(t.ApplyAny(patterns, input, out), matches) << patterns;
    EXPECT_EQ(out, output) << patterns;
  }
}

TEST(Transducer, ClassesExpandToAlternativesAndPairs) {
  TTransducer empty;
  Text name = "V";
  EXPECT_FALSE(empty.ExpandClass(name));
  ExpectApply(empty, {{"*[V]", "pisa", false, ""}, {"*[(P)]", "pisa", false, ""}});

  TTransducer t;
  const std::vector<Text> lines = {"[V]\ta,e,i", "[P]\ta:o,e:u,:n", "[Q]\t,x"};
  t.SetClasses(lines);
  EXPECT_EQ(t.ClassList, lines);
  name = "P";
  EXPECT_TRUE(t.ExpandClass(name));
  EXPECT_EQ(name, "a:o,e:u,:n");
  name = "v";  // names are case-sensitive
  EXPECT_FALSE(t.ExpandClass(name));

  ExpectApply(t, {
                     {"*[V]t", "pisat", true, "pisat"},
                     {"*[V]t", "pisut", false, ""},
                     {"[V][V]", "ie", true, "ie"},
                     {"*[(P)]", "pise", true, "pisu"},
                     {"*[(P)]", "pisa", true, "piso"},
                     {"*[(P)]", "pis", true, "pisn"},  // an empty left side reads nothing
                     {"*[X]", "pisa", false, ""},      // a class that is not listed fails
                     {"*[Q]", "pisx", false, ""},      // an empty first alternative ends the list
                     {"[V", "[V", true, "[V"},
                 });
}

TEST(Transducer, SelfFeedingClassesAndManyStarsFinish) {
  TTransducer t;
  t.SetClasses({"[R]\t[R]b,a"});  // the first alternative expands without end
  Text out;
  EXPECT_TRUE(t.Apply("[R]", "a", out));
  EXPECT_EQ(out, "a");

  // Backtracking over several stars on a long word stays polynomial.
  const std::string word(200, 'a');
  EXPECT_FALSE(t.Apply("*a*a*a*a*a*a*a*a*b", word, out));
  EXPECT_TRUE(t.Apply("*a*a*a*a*a*a*a*a", word, out));
  EXPECT_EQ(out, word);
}

}  // namespace
}  // namespace tamlor
