// The library's language table, selection and form lists over small
// in-memory languages: Hebrew roots with binyanim, the data fix-ups of
// Polish, Czech and Greek, right-to-left tables and failed loads.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kernel/code_pages.h"
#include "paradigmcore/conjugator.h"
#include "tests/paradigmcore/fake_resources.h"

namespace tamlor::sto {
namespace {

std::u16string U(const char* utf8) { return Utf8ToUtf16(utf8); }

// n fields of one pattern each.
std::string Fields(int n, const std::string& field) {
  std::string row;
  for (int i = 0; i < n; ++i) row += (i ? "\t" : "") + field;
  return row;
}

class ConjugatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Polish: form 7 ends with an empty alternative of the last person.
    resources_.AddLanguage("pql", {"robić\t0"},
                           {Fields(6, "*/") + "\t*{ć:ł;}/*{ć:ła;}/\t" + Fields(17, "*/")});
    // Czech: the participles (forms 2 and 3) list alternatives.
    resources_.AddLanguage("czc", {"dělat\t0"}, {"*{t:l;la;lo}/\t*{t:n;na}/\t" + Fields(10, "*/")});
    // Greek: forms 4 and 11 list three items.
    resources_.AddLanguage("grk", {"γράφω\t0"}, {Fields(16, "*{ω:α}/*{ω:β}/*{ω:γ}/")});
    // Hebrew: a root with three binyanim (1 + 6 per binyan fields).
    std::string hebrew = "3";
    for (const char* name : {"פעל", "נפעל", "פיעל"}) {
      hebrew += std::string("\t") + name + "\t*{:ל}/\t*{:imp}/_/\t*{:fut}/\t*{:past}/\t*{:pres}/";
    }
    resources_.AddLanguage("hbr", {"כתב\t0", "bad\t1"}, {hebrew, "x"});
    resources_.AddLanguage("abv", {"كتب\t0"}, {"*/\t*/_/\t/"});
  }

  void Select(const char* code) { engine_.SelectLanguage(engine_.IndexOfCode(code)); }

  FakeResources resources_;
  TConjugator engine_{"/tmp/", resources_.Lookup()};
};

TEST_F(ConjugatorTest, LanguageTable) {
  EXPECT_EQ(engine_.LanguageCount(), 14);
  EXPECT_EQ(engine_.IndexOfCode("hun"), 13);
  EXPECT_EQ(engine_.IndexOfCode("ELL"), 7);
  EXPECT_EQ(engine_.IndexOfCode(""), 2);  // the Russian row has no code
  EXPECT_EQ(engine_.IndexOfCode("xyz"), -1);
  // Nothing selected yet.
  EXPECT_EQ(engine_.GetLanguageId(), 0);
  EXPECT_EQ(engine_.GetLanguageName(), "");
  EXPECT_EQ(engine_.TenseGroupCount(), 0);
  EXPECT_FALSE(engine_.IsRightToLeft());

  Select("ARB");
  EXPECT_EQ(engine_.GetLanguageId(), 9);
  EXPECT_EQ(engine_.GetLanguageName(), "Arabic, Standard");
  EXPECT_EQ(engine_.GetSilCode(), "ARB");
  EXPECT_TRUE(engine_.IsRightToLeft());
  EXPECT_EQ(engine_.GetSummary(), u"Arabic verbs & inflections");
  EXPECT_EQ(engine_.TenseGroupCount(), 3);
  EXPECT_EQ(engine_.GetTenseGroup(2).substr(0, 8), u"Passive(");
}

TEST_F(ConjugatorTest, SelectionOutsideTheTableOrOfMissingDataChangesNothing) {
  Select("POL");
  engine_.SetWord(U("robić"));
  EXPECT_THROW(engine_.SelectLanguage(-1), std::out_of_range);
  EXPECT_THROW(engine_.SelectLanguage(14), std::out_of_range);
  // Slovak's class table is missing, Czech's verb list damaged: Polish stays
  // selected and loaded, whole.
  resources_.Add("verb_slo", EncodeParadigmText({"robić\t0"}));
  EXPECT_THROW(Select("SLK"), std::runtime_error);
  resources_.Add("verb_czc", "\x78\xDA\x01");
  EXPECT_THROW(Select("CES"), std::runtime_error);
  EXPECT_EQ(engine_.GetLanguageId(), 2);
  EXPECT_EQ(engine_.WordCount(0), 1);
  EXPECT_EQ(engine_.GetWideWordAt(0, 1), U("robić"));
  engine_.SetWord(U("robić"));
  EXPECT_EQ(engine_.FormLists().size(), 25u);  // form 0, the verb, and 24
  EXPECT_TRUE(engine_.VerbExists());
  EXPECT_EQ(engine_.GetTypeId(), 1);
}

TEST_F(ConjugatorTest, LanguageWithoutResourcesHasNoVerbs) {
  Select("POL");
  Select("HUN");
  EXPECT_EQ(engine_.GetLanguageId(), 14);
  EXPECT_EQ(engine_.WordCount(0), 0);
  engine_.SetWord(U("robić"));
  EXPECT_FALSE(engine_.VerbExists());
  EXPECT_EQ(engine_.Engine().Lemmatize(U("robić")), u"");
}

TEST_F(ConjugatorTest, UnlistedVerbHasOnlyItself) {
  Select("POL");
  engine_.SetWord(U("pisać"));
  EXPECT_EQ(engine_.FormLists(), std::vector<std::u16string>{U("pisać/")});
  EXPECT_FALSE(engine_.VerbExists());
  EXPECT_EQ(engine_.GetTypeId(), 0);
  EXPECT_EQ(engine_.WordVerb().InflectionCount(), 0);  // no tense tables
  EXPECT_EQ(engine_.GetWordName(), U("pisać"));
}

TEST_F(ConjugatorTest, FixUpsOfPolishCzechAndGreek) {
  Select("POL");
  engine_.SetWord(U("robić"));
  EXPECT_EQ(engine_.FormLists()[7], U("robił;/robiła/"));

  Select("CES");
  engine_.SetWord(U("dělat"));
  EXPECT_EQ(engine_.FormLists()[1], U("dělal;la;lo/")) << "form 1 is left as it is";
  EXPECT_EQ(engine_.FormLists()[2], U("dělan/na/"));
  EXPECT_EQ(engine_.WordVerb().TenseRowCount(2), 2);

  Select("ELL");
  engine_.SetWord(U("γράφω"));
  EXPECT_EQ(engine_.FormLists()[4], U("γράφα/"));
  EXPECT_EQ(engine_.FormLists()[11], U("γράφα/"));
  EXPECT_EQ(engine_.FormLists()[5], U("γράφα/γράφβ/γράφγ/"));
}

TEST_F(ConjugatorTest, HebrewRootGivesItsBinyanim) {
  Select("HEB");
  EXPECT_EQ(engine_.TenseGroupCount(), 1);  // no verb yet: one empty group
  EXPECT_EQ(engine_.GetTenseGroup(0), u"");
  engine_.SetWord(U("כתב"));
  ASSERT_EQ(engine_.FormLists().size(), 12u);
  EXPECT_EQ(engine_.TenseGroupCount(), 3);
  EXPECT_EQ(engine_.GetTenseGroup(1), U("Binyanim: נפעל(Present:7&Past:6&Future:5&Imperative:4)"));
  EXPECT_EQ(engine_.FormLists()[4], U("כתבimp/_/"));
  EXPECT_EQ(engine_.FormLists()[5], U("כתבfut/"));
  EXPECT_EQ(engine_.FormLists()[6], U("כתבpast/"));
  EXPECT_EQ(engine_.FormLists()[7], U("כתבpres/"));

  TBaseverb& verb = engine_.WordVerb();
  EXPECT_EQ(verb.InflectionCount(), 3);
  // The tense rows keep the binyan names in Hebrew script (not "?").
  EXPECT_NE(verb.GetTensesRaw().find(U("0\tBinyanim: נפעל\t4\t7|6|5|4|\r\n")), std::u16string::npos)
      << verb.GetTensesRaw().size();
  EXPECT_EQ(verb.TenseHtml(7),
            U("<table dir=rtl><tr><th><span class=\"normal\"><b>Present</b></span></th></tr>"
              "<tr><td><span class=\"normal\">כתבpres</span></td></tr></table>"));
  EXPECT_NE(verb.TenseHtml(4).find(u"<tr><td><font size=-1>N/A</font></td></tr>"),
            std::u16string::npos);

  // A root whose row does not start with a number of binyanim has no forms.
  engine_.SetWord(U("bad"));
  EXPECT_TRUE(engine_.FormLists().empty());
}

TEST_F(ConjugatorTest, TenseTablesOfRightToLeftLanguages) {
  Select("ARB");
  engine_.SetWord(U("كتب"));
  TBaseverb& verb = engine_.WordVerb();
  EXPECT_EQ(verb.TenseHtml(2),
            U("<table dir=rtl><tr><th><span class=\"normal\"><b>Root</b></span></th></tr>"
              "<tr><td><span class=\"normal\">كتب</span></td></tr>"
              "<tr><td><font size=-1>N/A</font></td></tr></table>"));
  EXPECT_EQ(verb.TenseHtml(3),
            u"<table dir=rtl><tr><th><span class=\"normal\"><b>Masdar</b></span></th></tr>"
            u"<tr><td>&nbsp;</td></tr></table>");
  EXPECT_EQ(verb.TenseHtml(9), u"");  // no such form list
  EXPECT_EQ(verb.TenseColumnCount(2), 1);
  // The cells are the items of the form list, rows counted from 1.
  EXPECT_EQ(verb.TenseCell(2, 1, 0), U("كتب"));
  EXPECT_EQ(verb.TenseCell(2, 2, 0), u"_");
  EXPECT_EQ(verb.TenseCellHtml(2, 2, 0), u"<font size=-1>N/A</font>");
  for (auto [row, column] : {std::pair{0, 0}, std::pair{3, 0}, std::pair{1, 1}}) {
    EXPECT_EQ(verb.TenseCell(2, row, column), u"") << row << " " << column;
    EXPECT_EQ(verb.TenseCellHtml(2, row, column), u"") << row << " " << column;
  }
  EXPECT_EQ(verb.GetTensesRaw().substr(0, 28), u"0\tNominal forms\t4\t2|3|4|5|\r\n");
}

}  // namespace
}  // namespace tamlor::sto
