// Yiddish beyond its golden table germanic/yiddish/golden.txt: the joining of stem and ending,
// the prefix split, the prefixed verbs the detector finds, and the Hebrew
// column against its Latin twin for every listed model.
#include <gtest/gtest.h>

#include "kernel/module_toolkit.h"
#include "languages/germanic/yiddish/taiv_yid.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

class YiddishTest : public LanguageFormsTest<96, &Taiv_yid::AnalyseVerb> {};

TEST_F(YiddishTest, EndingsJoinWithTheSpellingChangesMarked) {
  const JoinCase cases[] = {
      {"les", "st", 0, "le+st"},   {"arbet", "st", 0, "arbe+st"}, {"arbet", "t", 0, "arbe+t"},
      {"mach", "st", 0, "machst"}, {"les", "t", 0, "lest"},       {"es", "", 0, "es"},
      {"", "st", 0, "st"},
  };
  ExpectJoins([](const Text& form, const Text& ending,
                 int) { return Taiv_yid::AppendEnding(form, ending); },
              cases);
}

TEST_F(YiddishTest, SplitPrefixMovesThePrefixBehindEachAlternative) {
  EXPECT_EQ(U(Taiv_yid::SplitPrefix(W("oismach"), W("ois"))), "mach ois");
  EXPECT_EQ(U(Taiv_yid::SplitPrefix(W("oismach;oismachst"), W("ois"))), "mach ois;machst ois");
  EXPECT_EQ(U(Taiv_yid::SplitPrefix(W("an"), W("ariber"))), " ariber");  // shorter than the prefix
}

TEST_F(YiddishTest, SeparablePrefixGoesBehindAndBeforeGe) {
  const FormsCase cases[] = {
      {"oismachn", 0, "mach ois/machst ois/macht ois/machn ois/macht ois/machn ois/"},
      {"oismachn", 22, "oisgemacht/"},
      {"oismachn", 2,
       "hob oisgemacht/host oisgemacht/hot oisgemacht/hobn oisgemacht/hot oisgemacht/hobn "
       "oisgemacht/"},
      {"oismachn", 8, "/mach ois///macht ois//"},
  };
  ExpectForms(cases);
}

TEST_F(YiddishTest, UnknownVerbsTakeTheirModelFromTheEnding) {
  EXPECT_EQ(Analyse("zitern").Model, 1);
  EXPECT_EQ(Analyse("kukn").Model, 1);
  EXPECT_EQ(Analyse("kwatsch").Model, 0);
  for (int code : {20, 0, 2, 8, 10, 18}) EXPECT_EQ(Forms("kwatsch", code), "") << code;
  const TVerbRecord rec = Analyse("schemen sich");
  EXPECT_EQ(rec.Reflexive, 1);
  EXPECT_EQ(U(rec.Stem), "schem");
}

// Every code of the Hebrew column is its Latin twin with the two backslashes
// before each person, the imperative's empty persons included.
TEST_F(YiddishTest, HebrewColumnIsTheLatinTwinMarked) {
  const std::pair<int, int> twins[] = {{20, 30}, {22, 32}, {0, 10}, {2, 12},
                                       {5, 15},  {7, 17},  {8, 18}};
  for (const char* verb :
       {"machn", "arbetn", "helfn", "schreibn", "gein", "esn", "hobn", "moichl sein", "oismachn"}) {
    for (const auto& [latin, hebrew] : twins) {
      const std::string forms = Forms(verb, latin);
      ASSERT_FALSE(forms.empty()) << verb << " " << latin;
      std::string marked;
      std::size_t start = 0;
      for (std::size_t slash = forms.find('/'); slash != std::string::npos;
           slash = forms.find('/', start)) {
        const std::string item = forms.substr(start, slash - start);
        marked += "\\\\" + item + "/";
        start = slash + 1;
      }
      EXPECT_EQ(Forms(verb, hebrew), marked) << verb << " " << hebrew;
    }
  }
}

}  // namespace
}  // namespace tamlor
