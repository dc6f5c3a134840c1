// Lookup, classification, conjugation and form output over a file of the
// shape the extension wizard writes (in Windows-1252).
#include <gtest/gtest.h>

#include <string>

#include "kernel/tamlor_strings.h"
#include "xmlcore/tamlor_xmlverb.h"

namespace tamlor {
namespace {

class Parlar : public ::testing::Test {
 protected:
  void SetUp() override {
    verb_.OpenFile(std::string(TAMLOR_TEST_DATA_DIR) + "/parlar.xml");
    verb_.SelectLanguage("Parl\xE8s", "");
    verb_.SelectWordClass("verbs");
    ASSERT_EQ(verb_.CompileError, "");
  }
  int32_t Set(const Text& word) {
    bool found = false;
    return verb_.SetWord(word, -1, found);
  }
  Text Tense(int32_t tense) { return verb_.ConjugateTense(tense, "", false); }
  TXMLVerb verb_;
};

TEST_F(Parlar, ConjugatesPronounAndFormRows) {
  bool found = false;
  EXPECT_EQ(verb_.SetWord("parlar", -1, found), 1);
  EXPECT_TRUE(found);
  EXPECT_EQ(verb_.CurrentWord.Root, "parl");
  EXPECT_EQ(Tense(0),
            "jo\tparlo/tu\tparles/ell\tparla/nosaltres\tparlem/vosaltres\tparleu/ells\tparlen/");
  EXPECT_EQ(Tense(2), "pr/");
  // Transducer, then replace on two forms, then clear on the first.
  EXPECT_EQ(Tense(1), "*parle/parlavi/parlava/parlava/parlava/parlava/");
  EXPECT_TRUE(verb_.ConjugationErrors.empty());
  // An unknown tense gives nothing, also after another tense was built.
  EXPECT_EQ(Tense(99), "");
  EXPECT_EQ(Set("comen\xE7"
                "ar"),
            1);
  EXPECT_EQ(Tense(0).substr(0, 10), "jo\tcomen\xE7o");
  // Preprocessing runs before the lookup.
  EXPECT_EQ(Set("paarlar"), 1);
  EXPECT_EQ(verb_.CurrentWord.WordText, "parlar");
}

TEST_F(Parlar, ExpandsVariablesAndRootCharacters) {
  Set("parlar");
  EXPECT_EQ(Tense(3),
            "bxb/./_'x' is not a valid integer value/"
            "_The word-class macro \"%pron(\" has no closing \")\"/");
  ASSERT_EQ(verb_.ConjugationErrors.size(), 2u);
  EXPECT_EQ(verb_.ConjugationErrors[0], "Form 3 of tense 3: 'x' is not a valid integer value");
  // A variable that holds itself stops with an error for its form only.
  Set("loopar");
  const Text forms = Tense(3);
  EXPECT_EQ(forms.substr(0, 30), "_The variables in \"b ab q\" ref");
  EXPECT_EQ(verb_.ConjugationErrors.size(), 3u);
  EXPECT_EQ(Tense(2), "lo/");
}

TEST_F(Parlar, FindsHomonymsByNumberOrChooser) {
  EXPECT_EQ(Set("2@run"), 4);
  EXPECT_EQ(Set("1@run"), 2);
  bool found = true;
  EXPECT_EQ(verb_.SetWord("3@run", -1, found), 0);
  EXPECT_FALSE(found);
  EXPECT_EQ(Set("run"), 2);  // no chooser: the first
  std::vector<Text> offered;
  verb_.ChooseHomonym = [&](const std::vector<Text>& entries) {
    offered = entries;
    return 2;
  };
  EXPECT_EQ(Set("run"), 4);
  EXPECT_EQ(offered, (std::vector<Text>{"run\tto move fast", "run\tto manage"}));
  verb_.ChooseHomonym = nullptr;
  // Words that differ in case only are homonyms too.
  EXPECT_EQ(Set("2@bank"), 4);
  EXPECT_EQ(Set("1@bank"), 2);
  EXPECT_EQ(Set("x@run"), 0);
  EXPECT_EQ(verb_.ListWords(0),
            "1@Bank\r2@bank\rcomen\xE7"
            "ar\rgo\rloopar\rmirar\rnative\rparlar\r1@run\r2@run\rvender");
  EXPECT_EQ(verb_.ListWords(4), "bank\rrun");
  EXPECT_EQ(Set("run"), 2);
  EXPECT_EQ(Tense(1), "jo\tran/tu\tran/ell\tran/nosaltres\tran/vosaltres\tran/ells\tran/");
}

TEST_F(Parlar, ClassifiesByRulesAndChecks) {
  // A private rule chosen by the word's check directive.
  EXPECT_EQ(Set("vender"), 5);
  EXPECT_EQ(verb_.CurrentWord.Root, "vend");
  // A word not in the list is classified by the rules alone.
  bool found = true;
  EXPECT_EQ(verb_.SetWord("cantar", -1, found), 1);
  EXPECT_FALSE(found);
  EXPECT_EQ(Set("xyz"), 0);
  // A rule without a result type only sets a variable, and the scan goes on.
  EXPECT_EQ(Set("bazar"), 1);
  EXPECT_EQ(verb_.Variables, (std::vector<Text>{"#z>zed"}));
  EXPECT_EQ(Set("parlar"), 1);
  EXPECT_EQ(verb_.Variables, (std::vector<Text>{"#a>x"}));
}

TEST_F(Parlar, ListsTheTensesTheWordShows) {
  Set("parlar");
  EXPECT_EQ(verb_.ListTenses(), "Present(0)\rPast(1)\rInitials(2)\rChecks(3)");
  Set("mirar");
  EXPECT_EQ(verb_.ListTenses(), "Present(0)\rInitials(2)");
}

TEST_F(Parlar, FormatsColumnsAsSpans) {
  Set("go");
  const Text form = FieldOf(0, "/", Tense(1));
  EXPECT_EQ(form, "jo\t*went;+goed");
  EXPECT_EQ(verb_.FormatColumn(form, 1),
            u"<span class=irregular>went</span>; <span class=orto>goed</span>");
  EXPECT_EQ(verb_.FormatColumn("*I\tx", 0), u"<span class=pronoun>I</span>");
  EXPECT_EQ(verb_.FormatColumn("_\xBDx", 0), u"<span class=pronoun>x</span>");
  EXPECT_EQ(verb_.FormatColumn("a\t_\xBDx", 1), u"<span class=notused>x</span>");
  EXPECT_EQ(verb_.FormatColumn("a", 1), u"<span class=normal></span>");
  EXPECT_EQ(verb_.FormatAlternative("3@walk", false), (std::pair<int, WideText>{0, u"walk"}));
  EXPECT_EQ(verb_.FormatColumn("a\tcomen\xE7o", 1), u"<span class=normal>comen\u00E7o</span>");
  // A column with two backslashes goes through the native table; one
  // backslash in an alternative derives it through the word's transducer.
  EXPECT_EQ(verb_.FormatColumn("a\t\\\\a", 1), u"<span class=normal>\u03B1</span>");
  EXPECT_EQ(verb_.FormatColumn("a\t\\\\\\na", 1), u"<span class=normal></span>");
  Set("native");
  EXPECT_EQ(verb_.FormatColumn("a\t\\\\\\na", 1), u"<span class=normal>n\u0391</span>");
  EXPECT_EQ(verb_.FormatColumn("a\t\\a", 1), u"<span class=normal>\\a</span>");
  // Long alternatives are kept whole.
  const Text longForm = "*" + Text(600, 'a');
  EXPECT_EQ(verb_.FormatColumn("p\t" + longForm, 1),
            u"<span class=irregular>" + WideText(600, u'a') + u"</span>");
}

}  // namespace
}  // namespace tamlor
