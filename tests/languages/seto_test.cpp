// Seto beyond its golden table other/seto/golden.txt: the two notations of its model rules
// (harmonic capitals, digit places), the models no listed verb shows, built
// on a record as the analysis would give it, and the verb's own rule items.
#include <gtest/gtest.h>

#include "kernel/module_toolkit.h"
#include "languages/other/seto/taiv_set.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

class SetoTest : public LanguageFormsTest<11, &Taiv_set::AnalyseVerb> {};

// The record of an infinitive given a model and a rule of its own.
TVerbRecord Record(const char* infinitive, int model, const char* rule = "") {
  const Text word = W(infinitive);
  TVerbRecord rec;
  rec.LanguageId = 11;
  rec.SubClass = EndsWith(word, W("mä")) ? 1 : 0;
  rec.Model = static_cast<uint8_t>(model);
  rec.VerbClass = 1;
  rec.Rule = W(rule);
  rec.Stem = Cut(word, static_cast<int>(word.size()) - 2);
  return rec;
}

// Codes 20, 0, 2, 27, 28 and 29 of a record, joined by " | ".
std::string Page(const TVerbRecord& rec) {
  const Text nominal = Taiv_set::NominalForms(rec);
  return U(Taiv_set::Infinitive(rec) + " | " + Taiv_set::Present(rec) + " | " +
           Taiv_set::Past(rec) + " | " + GetSlashItem(nominal, 2) + "/" + GetSlashItem(nominal, 3) +
           "/" + GetSlashItem(nominal, 4) + "/");
}

TEST_F(SetoTest, DigitsStandForTheLettersOfTheWordFromItsEnd) {
  const struct {
    const char *word, *from, *to, *result;
  } cases[] = {
      {"elä", "1", "si", "elsi"},
      {"haud", "21", "+12", "ha+du"},  // the last two letters swapped
      {"kand", "321", "*4A", "k*kA"},  // 4: the fourth letter from the end
      {"abab", "11", "1", "abab"},     // only the first 1 of a text is a place
      {"ab", "321", "x", "x"},         // a place before the start of the word is empty
      {"i", "21", "+12", "+i"},
      {"", "1", "x", "x"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(U(Taiv_set::ReplaceWithPositions(W(c.word), W(c.from), W(c.to))), c.result)
        << c.word << " " << c.from << ">" << c.to;
}

TEST_F(SetoTest, OnlyTheLastCapitalOfEachVowelFollowsTheHarmony) {
  Text from, to;
  ASSERT_TRUE(Taiv_set::GetHarmonicSubstitution("0e", W("0d{A>x}/0e{2U>OOnU?*}/"), from, 1, to));
  EXPECT_EQ(U(from), "2ü");
  EXPECT_EQ(U(to), "Oönü?*");
  ASSERT_TRUE(Taiv_set::GetHarmonicSubstitution("0d", W("0d{A>A2tA?}"), from, 0, to));
  EXPECT_EQ(U(from), "a");
  EXPECT_EQ(U(to), "A2ta?");
  EXPECT_FALSE(Taiv_set::GetHarmonicSubstitution("1b", W("0d{A>x}"), from, 0, to));
}

TEST_F(SetoTest, AnalysisCutsTheEndingOnlyOfAVerbWithAModel) {
  TVerbRecord rec = Analyse("elämä");
  EXPECT_EQ(rec.Model, 26);
  EXPECT_EQ(rec.SubClass, 1);
  EXPECT_EQ(rec.VerbClass, 1);
  EXPECT_EQ(U(rec.Stem), "elä");
  rec = Analyse("saama");
  EXPECT_EQ(rec.Model, 2);
  EXPECT_EQ(rec.SubClass, 0);
  EXPECT_EQ(rec.FoundInDatabase, 1);
  rec = Analyse("kala");  // no ending the guesser knows
  EXPECT_EQ(rec.Model, 0);
  EXPECT_EQ(rec.VerbClass, 0);
  EXPECT_EQ(U(rec.Stem), "kala");
  EXPECT_EQ(Page(rec), " |  |  | ///");
  for (int code : {20, 0, 2, 27, 28, 29}) EXPECT_EQ(Forms("kala", code), "") << code;
}

// Models no listed verb shows, on infinitives of their shape: digit places
// read after the earlier steps, capitals resolved before the places, a word
// shorter than its places.
TEST_F(SetoTest, ModelsOnTheirShapes) {
  const struct {
    const char* verb;
    int model;
    const char* page;
  } cases[] = {
      {"kandma", 24,
       "`kandma/ | `kand/`kandt/`kand*ss/`kandmi/`kandti/`kand*ss/ | "
       "`ka*si/`ka*sit/kdss´/`ka*si/`ka*sit/kdss´/ | "
       "k+dda?/k+dnu?/kdt*/"},
      {"kandma", 40,
       "kandma/ | k*ka/k*kat/kandss/k*kami/k*kati/kandss/ | ka*si/ka*sit/ka*si/ka*si/ka*sit/ka*si/ "
       "| ka+da?/ka+nu?/ka+t/"},
      {"pelgämä", 28,
       "`pelgämä/ | pel*lä/pel*lät/pel*läss/pel*lämi/pel*läti/pel*läss/ | "
       "`pelgä/`pelgät/`pelgä/`pelgä/`pelgät/`pelgä/ | "
       "`pelgädä?/pelgänü?/pel+lät/"},
      {"haudma", 27,
       "`haudma/ | `haud/`haudt/`haudss/`haudmi/`haudti/`haudss/ | "
       "`haui/`hauit/hadu´/`haui/`hauit/hadu´/ | "
       "ha+duda?/ha+dunu?/ha+dut/"},
      {"ima", 25,
       "`ima/ | `i/`it/`i*ss/`imi/`iti/`i*ss/ | `*si/`*sit/ass´/`*si/`*sit/ass´/ | "
       "+Ata?/+anu?/at*/"},
      {"oma", 21,
       "oma/ | o/ot/o*ss/omi/oti/o*ss/ | `*si/`*sit/`*si/`*si/`*sit/`*si/ | +ta?/*nu?/*t/"},
      {"kirgmä", 6,
       "kirgmä/ | kig/kigt/kirg/kigmi/kigti/kirg/ | kirg/kirgt/kir*i/kirg/kirgt/kir*i/ | "
       "kirg/kirgnü?/kirg/"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Page(Record(c.verb, c.model)), c.page) << c.verb << " " << c.model;
}

// The verb's own items: each replaces what the model made of its forms.
TEST_F(SetoTest, TheVerbsOwnItems) {
  const struct {
    const char* rule;
    const char* page;
  } cases[] = {
      {"",
       "`elämä/ | `elä/`elät/`eläss/`elämi/`eläti/`eläss/ | "
       "`elsi/`elsit/eläss´/`elsi/`elsit/eläss´/ | "
       "eläda?/elänü?/elät/"},
      {"0a{ä>e}/0A{e>i}/0b{>elli}/1h{ä>om/ommaa?/}/3c{´>}/0d{ä>ä}/0E{?>}/0F{t>tu}",
       "`elimä;elli/ | `elä/`elät/`elom/`elämi/`eläti/`elommaa?/ | "
       "`elsi/`elsit/eläss/`elsi/`elsit/eläss/ | "
       "elä/elänü/elätu/"},
      {"1a{lä>ll}/3a{ä>i}",
       "`elämä/ | `ell/`ellt/`ell/`ellmi/`ellti/`ell/ | `eli/`elit/eli/`eli/`elit/eli/ | "
       "eläda?/elänü?/elät/"},
  };
  for (const auto& c : cases) EXPECT_EQ(Page(Record("elämä", 26, c.rule)), c.page) << c.rule;
}

}  // namespace
}  // namespace tamlor
