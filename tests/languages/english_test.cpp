// English beyond the golden table: the consonant-doubling test of unknown verbs,
// the American and British variant filter under every value of its option, the
// analysis of words that are no verbs, and the verb list: every exemplar of the
// rule table listed under its model, and the guessed models giving the right
// forms for verbs the list lacks.
#include <gtest/gtest.h>

#include <string>

#include "kernel/module_toolkit.h"
#include "kernel/verb_db.h"
#include "languages/germanic/english/conj_eng.h"
#include "languages/germanic/english/options.h"
#include "languages/germanic/english/taiv_eng.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

class EnglishTest : public LanguageFormsTest<20, &Taiv_eng::AnalyseVerb> {};

TEST(ConjEng, DoublingTest) {
  struct {
    const char* word;
    bool doubles;
  } cases[] = {
      {"stop", true},  {"blip", true}, {"plan", true},  {"up", true},    {"admit", true},
      {"begin", true}, {"go", false},  {"look", false}, {"walk", false}, {"stay", false},
      {"a", false},    {"", false},    {"tsk", false},  {"visit", true}, {"kidnap", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Conj_eng::NeedsDoubling(c.word), c.doubles) << c.word;
  EXPECT_EQ(Conj_eng::CountVowels("rhythm"), 1);
  EXPECT_EQ(Conj_eng::CountVowels("queue"), 4);
  EXPECT_EQ(Conj_eng::DoubleFinal("stop"), "stop+p");
}

TEST_F(EnglishTest, NormOrdersOrDropsTheVariants) {
  struct {
    int norm;
    const char* filtered;
  } cases[] = {
      {0, "thr*ove (E)/d*ove (E)/x;y/"},
      {1, "thr*ove (E);thrived (U)/d*ove (E);dived (U)/x;y/"},
      {2, "thrived (U);thr*ove (E)/dived (U);d*ove (E)/x;y/"},
      {3, "thrived (U)/dived (U)/x;y/"},
      {9, "thrived (U)/dived (U)/x;y/"},
  };
  for (const auto& c : cases) {
    EnglishOptions().norm = static_cast<uint8_t>(c.norm);
    EXPECT_EQ(Conj_eng::ApplyNormOption("thrived(U);thr*ove(E)/d*ove (E);dived(U)/;x;;y;/"),
              c.filtered)
        << "Norm " << c.norm;
  }
  EXPECT_EQ(Conj_eng::ApplyNormOption(""), "");
  EXPECT_EQ(Conj_eng::ApplyNormOption("//"), "//");
}

TEST_F(EnglishTest, WordsThatAreNoVerbsGetNoForms) {
  for (const char* word : {"", "walK", "walk1", "walk ", "caf\xC3\xA9"}) {
    const TVerbRecord rec = Analyse(word);
    EXPECT_EQ(rec.Model, 0) << word;
    EXPECT_EQ(rec.VerbClass, 0) << word;
    EXPECT_EQ(Forms(word, 0), "") << word;
  }
  // An unknown word of the shape consonant-vowel-consonant doubles.
  const TVerbRecord blip = Analyse("blip");
  EXPECT_EQ(blip.Model, 10);
  EXPECT_EQ(blip.VerbClass, 1);
  EXPECT_EQ(blip.FoundInDatabase, 0);
}

TEST_F(EnglishTest, ExemplarsAreListedUnderTheirModels) {
  struct Exemplar {
    int model;
    const char* verb;
  };
  const Exemplar exemplars[] = {
      {1, "love"},    {2, "walk"},  {3, "carry"},   {7, "be"},      {9, "die"},     {10, "stop"},
      {15, "get"},    {25, "run"},  {27, "forget"}, {75, "thrive"}, {91, "strike"}, {98, "push"},
      {99, "travel"}, {4, "quiz"},  {5, "panic"},   {6, "hoe"},     {63, "have"},   {64, "do"},
      {65, "go"},     {14, "come"}, {70, "take"},   {100, "can"},   {21, "dig"},    {23, "cut"},
  };
  ExpectExemplarsListed(exemplars, "");
  // Compounds take their base's model; words that only look like one do not.
  for (const char* verb :
       {"understand", "overcome", "undergo", "withdraw", "mislead", "rebuild", "foresee"}) {
    bool found = false;
    Text rule;
    const int model = LookUpVerb(20, verb, "", found, rule);
    EXPECT_TRUE(found) << verb;
    EXPECT_NE(std::abs(model), 1) << verb;
    EXPECT_NE(std::abs(model), 2) << verb;
  }
  bool found = false;
  Text rule;
  EXPECT_EQ(std::abs(LookUpVerb(20, "behave", "", found, rule)), 1);
  EXPECT_EQ(std::abs(LookUpVerb(20, "relay", "", found, rule)), 2);
}

// Verbs the list lacks: the guesser's model (1-3, 5, 6, 9, 10, 98) gives their forms.
TEST_F(EnglishTest, GuessedModelsFitTheirVerbs) {
  const FormsCase cases[] = {
      {"frobnicate", 2, "frobnicated/frobnicated/frobnicated/frobnicated/frobnicated/frobnicated/"},
      {"frobnicate", 21, "frobnicat+ing/"},
      {"glorpy", 0, "glorpy/glorpy/glorp+ies/glorpy/glorpy/glorpy/"},
      {"glorpy", 22, "glorp+ied/"},
      {"glorpy", 21, "glorpying/"},
      {"zoosh", 0, "zoosh/zoosh/zoosh+es/zoosh/zoosh/zoosh/"},
      {"zoosh", 22, "zooshed/"},
      {"skrie", 21, "skr+ying/"},
      {"skrie", 22, "skried/"},
      {"flump", 22, "flumped/"},
      {"splay", 22, "splayed/"},
      {"snurk", 21, "snurking/"},
      {"snurt", 21, "snurting/"},
      {"snat", 2, "snat+ted/snat+ted/snat+ted/snat+ted/snat+ted/snat+ted/"},
      // -oe keeps its "e" before -ing; -ic takes a "k" before -ing and -ed.
      {"zoe", 21, "zoe+ing/"},
      {"zoe", 2, "zoed/zoed/zoed/zoed/zoed/zoed/"},
      {"blorfic", 21, "blorfic+king/"},
      {"blorfic", 2, "blorfic+ked/blorfic+ked/blorfic+ked/blorfic+ked/blorfic+ked/blorfic+ked/"},
      {"blorfic", 22, "blorfic+ked/"},
  };
  ExpectForms(cases);
}

}  // namespace
}  // namespace tamlor
