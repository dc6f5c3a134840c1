// The fake language (tests/kernel/fake_language), added with its folder and
// its one registration line, as the library's engine sees it: offered in the
// list with the name, code and family of its descriptor, conjugated through
// its layout, and analysed exactly when its descriptor declares reverse lookup.
#include <gtest/gtest.h>

#include "selvan8/conjugator.h"
#include "selvan8/morpho.h"
#include "tests/common/scoped_language.h"
#include "tests/kernel/fake_language/fakish.h"

namespace tamlor {
namespace {

TEST(FakeLanguage, IsListedAndConjugatedByTheLibrary) {
  ScopedLanguage fakish(Taiv_fak::FakishDescriptor());
  TConjugator engine(SELVAN8_TEST_DATA_FOLDER);
  ASSERT_EQ(engine.LanguageCount(), 66);  // the 65 built-in languages and Fakish
  const int index = engine.IndexOfCode("fak");
  ASSERT_EQ(index, 65);  // the list runs in the order of the ids
  engine.SelectLanguage(index);
  EXPECT_EQ(engine.GetLanguageId(), Taiv_fak::kLanguage);
  EXPECT_EQ(engine.GetLanguageName(), "Fakish");
  EXPECT_EQ(engine.GetSilCode(), "FAK");
  EXPECT_EQ(engine.GetFamily(), "Made-up, Test");
  EXPECT_EQ(engine.GetSummary(), u"Fakish verb conjugations and verb form analyzer.");
  EXPECT_EQ(engine.GetNlsLangId(), 0);
  EXPECT_FALSE(engine.IsSorted());
  EXPECT_FALSE(engine.IsRightToLeft());

  engine.SetWord(u"cantar");
  EXPECT_EQ(engine.Verb().GetTensesRaw(),
            u"0\tNominal forms\t2\t20|22|\r\n0\tIndicative\t0\r\n1\tPresent\t2\t0|10|\r\n"
            u"1\tPast\t1\t2|\r\n");
  EXPECT_EQ(engine.Verb().TenseCell(0, 1, 0), u"jo");
  EXPECT_EQ(engine.Verb().TenseCell(0, 1, 1), u"canto");
  EXPECT_EQ(engine.Verb().TenseCell(10, 6, 1), u"avant cantado");

  TMorpho morpho;
  morpho.SetLanguage(Taiv_fak::kLanguage);
  EXPECT_EQ(morpho.Implemented, 1);
}

TEST(FakeLanguage, HasNoAnalyserWhenItsDescriptorDeclaresNone) {
  LanguageDescriptor withoutLookup = Taiv_fak::FakishDescriptor();
  withoutLookup.reverseLookup = false;
  ScopedLanguage fakish(withoutLookup);
  TConjugator engine(SELVAN8_TEST_DATA_FOLDER);
  engine.SelectLanguage(engine.IndexOfCode("FAK"));
  EXPECT_EQ(engine.GetSummary(), u"Fakish verb conjugations.");
  TMorpho morpho;
  morpho.SetLanguage(Taiv_fak::kLanguage);
  EXPECT_EQ(morpho.Implemented, 0);
}

TEST(FakeLanguage, IsNotListedWithoutItsRegistration) {
  TConjugator engine(SELVAN8_TEST_DATA_FOLDER);
  EXPECT_EQ(engine.LanguageCount(), 65);
  EXPECT_EQ(engine.IndexOfCode("FAK"), -1);
}

}  // namespace
}  // namespace tamlor
