// TMyVerb over a fake language module: how the tense rows, the cells, the
// tables, the related words, the extra information and the same-type list
// are made from what the engine and the lookup files give.
#include "selvan8/verb_object.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "fixtures.h"
#include "kernel/code_pages.h"
#include "kernel/engine.h"
#include "kernel/language_options.h"
#include "kernel/tamlor_strings.h"
#include "kernel/tamlor_unicode.h"
#include "kernel/verb_db.h"
#include "objectmodel/tamlor_tensenames.h"

namespace tamlor {
namespace {

using testing_vo::Fake;
using testing_vo::FakeModules;
using testing_vo::TempDir;

constexpr int kGalician = 6;  // its layout has empty codes, headings and both kinds of indent
constexpr int kYiddish = 96;  // its own script differs from its transcription

class MyVerb : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<testing_vo::DbVerb> galician = {{"falar", 7}};
    testing_vo::WriteVerbDb(dir_.File("verb.db"), {{kGalician, galician}});
    ASSERT_EQ(OpenVerbDatabase(dir_.File("verb.db")), 0);
    Fake().forms = {
        {"Infinitive", "falar/"},
        {"Gerund", "falando/"},
        {"Participle", "falado/"},
        {"Present", "falo/*falas/+fala/falamos/falades/falan/"},
        {"Past", "falaba/falabas/falaba/falabamos/falabades/falaban/"},
        {"FutureAndConditional", "falarei/falar\xE1s/falar\xE1/falaremos/falaredes/falar\xE1n/"},
        {"Imperative", "/fala/fale/falemos/falade/falen/"},
    };
  }
  void TearDown() override { ClearVerbDbIndex(); }

  TempDir dir_;
  FakeModules fake_{{kGalician, kYiddish}};
  TMyVerb verb_{dir_.Folder()};
};

TEST_F(MyVerb, RowsListOnlyTheTensesThatYieldForms) {
  verb_.SetWord(kGalician, 0, "falar");
  EXPECT_EQ(verb_.GetTypeId(), 7);
  EXPECT_TRUE(verb_.VerbExists());
  EXPECT_EQ(verb_.InflectionCount(), 14);
  EXPECT_EQ(verb_.GetTensesRaw(),
            u"0\tNominal forms\t3\t20|21|22|\r\n"
            u"0\tIndicative\t0\r\n"
            u"1\tPresent\t1\t0|\r\n"
            u"1\tPast\t1\t2|\r\n"
            u"1\tPreterite\t0\t\r\n"
            u"1\tFuture\t1\t5|\r\n"
            u"1\tPluperfect\t0\t\r\n"
            u"0\tSubjunctive\t0\r\n"
            u"1\tPresent\t1\t1|\r\n"
            u"1\tPast\t0\t\r\n"
            u"1\tFuture\t0\t\r\n"
            u"0\tConditional\t1\t7|\r\n"
            u"0\tImperative\t1\t8|\r\n"
            u"0\tInflected infinitive\t0\t\r\n");
}

TEST_F(MyVerb, AWordThatIsNoVerbGetsTypeMinusOneAndNothingElse) {
  testing_vo::WriteExtraInfo(dir_, {{12, {"<p>info</p>"}}});
  Fake().words["xfalar"] = {7, "F12"};
  verb_.SetWord(kGalician, 0, "falar");
  ASSERT_GT(verb_.InflectionCount(), 0);
  verb_.SetWord(kGalician, 0, "xfalar");
  EXPECT_EQ(verb_.GetTypeId(), -1);
  EXPECT_EQ(verb_.InflectionCount(), 0);
  EXPECT_EQ(verb_.GetTensesRaw(), u"");
  EXPECT_EQ(verb_.GetExtraInfo(), "");
  EXPECT_EQ(verb_.RelatedWordCount(), 0);
  EXPECT_FALSE(verb_.VerbExists());
}

TEST_F(MyVerb, ExtraInformationGetsThinRulesAndArrows) {
  testing_vo::WriteExtraInfo(dir_, {{12, {"<p>Uso</p><HR>", "antes \xAC despois<hr>"}}});
  Fake().words["falar"] = {7, "F12"};
  verb_.SetWord(kGalician, 0, "falar");
  EXPECT_EQ(verb_.GetExtraInfo(),
            "<p>Uso</p><hr size=1>antes &#8592; despois<hr size=1><hr size=1>");

  // No number, or no files: no extra information and no trailing rule.
  Fake().words["falar"] = {7, ""};
  verb_.SetWord(kGalician, 0, "falar");
  EXPECT_EQ(verb_.GetExtraInfo(), "");
  std::remove(dir_.File("extra.txt").c_str());
  Fake().words["falar"] = {7, "F12"};
  verb_.SetWord(kGalician, 0, "falar");
  EXPECT_EQ(verb_.GetExtraInfo(), "");
}

TEST_F(MyVerb, RelatedWordsAreTranslationsThenSynonymsThenAntonyms) {
  testing_vo::WriteTranslations(dir_, {
                                          {kGalician, "falar", 1, "hablar/"},
                                          {kGalician, "falar", kGalician,
                                           "dicir palabras\\+dicir/+conversar/-calar/"
                                           "dar un discurso\\+perorar/"},
                                          {kGalician, "falar", 20, "speak/talk/"},
                                      });
  verb_.SetWord(kGalician, 0, "falar");
  std::vector<std::u16string> rows;
  for (int i = 0; i < verb_.RelatedWordCount(); ++i) rows.push_back(verb_.GetRelatedWord(i));
  EXPECT_EQ(rows, (std::vector<std::u16string>{
                      u"SPA\thablar\thablar",
                      u"ENG\tspeak\tspeak",
                      u"ENG\ttalk\ttalk",
                      u"+\tdicir\tdicir\t1. dicir palabras\t1. dicir palabras",
                      u"+\tconversar\tconversar\t1. dicir palabras\t1. dicir palabras",
                      u"+\tperorar\tperorar\t2. dar un discurso\t2. dar un discurso",
                      u"-\tcalar\tcalar\t1. dicir palabras\t1. dicir palabras",
                  }));
  EXPECT_EQ(verb_.GetRelatedWord(rows.size()), u"");
  EXPECT_EQ(verb_.GetRelatedWord(-1), u"");

  // Without the files there are none.
  std::remove(dir_.File("trans.key").c_str());
  verb_.SetWord(kGalician, 0, "falar");
  EXPECT_EQ(verb_.RelatedWordCount(), 0);
}

TEST_F(MyVerb, CellsTakeOneItemOfTheTenseAndKeepTheMarkers) {
  verb_.SetWord(kGalician, 0, "falar");
  uint8_t found = 0;
  const Text pronouns = GetTenseForms(kGalician, 0, "falar", true, found);
  ASSERT_EQ(CountSlashItems(pronouns), 6);
  EXPECT_EQ(verb_.TenseRowCount(0), 6);
  EXPECT_EQ(verb_.TenseColumnCount(0), 2);
  EXPECT_EQ(verb_.TenseCell(0, 2, 1), u"*falas");
  EXPECT_EQ(verb_.TenseCell(0, 2, 0), TranscriptionToUnicode(kGalician, GetSlashItem(pronouns, 2)));
  EXPECT_EQ(verb_.TenseCell(0, 0, 1), u"falo");  // rows below 1 give the first
  EXPECT_EQ(verb_.TenseCell(0, 7, 1), u"");
  EXPECT_EQ(verb_.TenseCell(0, 1, 2), u"");
  EXPECT_EQ(verb_.TenseCell(0, 1, -1), u"");
  EXPECT_EQ(verb_.TenseCellHtml(0, 2, 1), u"<span class=irregular>falas</span>");
  EXPECT_EQ(verb_.TenseCellHtml(0, 3, 1), u"<span class=orto>fala</span>");
  EXPECT_EQ(verb_.TenseCellHtml(0, 1, 2), u"");
}

// Everything the page and the program read of a verb: every row, every
// cell of both columns, as text and as HTML, every tense table and the page.
size_t ReadEverything(TMyVerb& verb) {
  size_t bytes = verb.GetTensesRaw().size() + verb.GetPage().size();
  for (int code = 0; code < 40; ++code) {
    const int rows = verb.TenseRowCount(code);
    for (int row = 1; row <= rows; ++row)
      for (int column = 0; column <= 1; ++column)
        bytes +=
            verb.TenseCell(code, row, column).size() + verb.TenseCellHtml(code, row, column).size();
    bytes += verb.TenseHtml(code).size();
  }
  return bytes;
}

TEST_F(MyVerb, SettingAWordAnalysesItOnceAndBuildsEachTenseOnce) {
  // What building each tense of the rows once costs, in one request.
  int onePass = 0;
  {
    RequestScope request;
    Fake().calls = 0;
    LayoutToTenseRows(TTenseNames().GetLayout(kGalician), kGalician, "falar",
                      [](int id, int code, const Text& verb, bool pronouns) {
                        uint8_t found = 0;
                        return GetTenseForms(id, code, verb, pronouns, found);
                      });
    onePass = Fake().calls;
  }
  Fake().calls = 0;
  Fake().analyses = 0;
  verb_.SetWord(kGalician, 0, "falar");
  EXPECT_EQ(Fake().analyses, 1);
  EXPECT_EQ(Fake().calls, onePass);
  const size_t bytes = ReadEverything(verb_);
  EXPECT_GT(bytes, 0u);
  // The tenses outside the rows (3, 4, 6, 9...) are built once when first
  // asked, each with its own analysis; reading everything again builds
  // nothing.
  const int analyses = Fake().analyses;
  const int calls = Fake().calls;
  EXPECT_EQ(ReadEverything(verb_), bytes);
  EXPECT_EQ(Fake().analyses, analyses);
  EXPECT_EQ(Fake().calls, calls);

  // A new word, or the same one set again, is analysed and built afresh.
  Fake().forms["Present"] = "fixen/";
  verb_.SetWord(kGalician, 0, "falar");
  EXPECT_EQ(Fake().analyses, analyses + 1);
  EXPECT_EQ(verb_.TenseCell(0, 1, 1), u"fixen");
}

TEST_F(MyVerb, SettingAWordAnalysesEachAuxiliaryOnce) {
  // An Italian verb that takes both auxiliaries: every compound tense of
  // the page joins forms of avere and essere with the participle.
  constexpr int kItalian = 4;
  FakeModules italian{{kItalian}};
  testing_vo::WriteVerbDb(dir_.File("verb.db"), {{kItalian, {{"parlare", 7}}}});
  ASSERT_EQ(OpenVerbDatabase(dir_.File("verb.db")), 0);
  Fake().words["parlare"] = {7, "", 3};
  Fake().forms["Participle"] = "parlato/";
  Fake().forms["Present"] = "ho/hai/ha/abbiamo/avete/hanno/";
  Fake().analysedWords.clear();
  verb_.SetWord(kItalian, 0, "parlare");
  EXPECT_EQ(Fake().analysedWords,
            (std::map<std::string, int>{{"avere", 1}, {"essere", 1}, {"parlare", 1}}));
  EXPECT_NE(verb_.TenseCell(10, 1, 1).find(u"ho parlato"), std::u16string::npos)
      << Utf16ToUtf8(verb_.TenseCell(10, 1, 1));
}

TEST_F(MyVerb, AChangedOptionOrDatabaseBuildsTheParadigmAgain) {
  verb_.SetWord(kGalician, 0, "falar");
  EXPECT_EQ(verb_.TenseCell(0, 1, 1), u"falo");
  Fake().forms["Present"] = "fixen/";
  EXPECT_EQ(verb_.TenseCell(0, 1, 1), u"falo");  // the paradigm holds
  {
    ScopedOption archaic(AllLanguagesOptions().showArchaic, 1 - AllLanguagesOptions().showArchaic);
    EXPECT_EQ(verb_.TenseCell(0, 1, 1), u"fixen");
    Fake().forms["Present"] = "falo/";
  }
  EXPECT_EQ(verb_.TenseCell(0, 1, 1), u"falo");
  Fake().forms["Present"] = "fago/";
  ASSERT_EQ(OpenVerbDatabase(dir_.File("verb.db")), 0);
  EXPECT_EQ(verb_.TenseCell(0, 1, 1), u"fago");
}

TEST_F(MyVerb, ATenseTableHasAPronounAndAFormColumn) {
  verb_.SetWord(kGalician, 0, "falar");
  EXPECT_EQ(
      verb_.TenseHtml(20),
      u"<table cellspacing=0 cellpadding=0><tr><td><p><span class=normal></span>&nbsp;</p></td>"
      u"<td><p><span class=normal>falar</span>&nbsp;</p></td></tr>\r\n</table>");
  // Preterite, subjunctive past: no forms, no table.
  EXPECT_EQ(verb_.TenseRowCount(4), 0);
  EXPECT_EQ(verb_.TenseHtml(4), u"");
  EXPECT_EQ(verb_.TenseHtml(3), u"");
}

TEST_F(MyVerb, AFormMarkedForTheOwnScriptIsShownInItWithoutTheMarker) {
  Fake().forms["Present"] = "\\\\ikh/abc/";
  verb_.SetWord(kYiddish, 0, "geyn");
  const std::u16string cell = verb_.TenseCell(0, 1, 1);
  EXPECT_EQ(cell, TranscriptionToUnicodeAlt(kYiddish, "ikh"));
  EXPECT_NE(cell, TranscriptionToUnicode(kYiddish, "ikh"));
  EXPECT_EQ(cell.find(u'\\'), std::u16string::npos);
  EXPECT_EQ(verb_.TenseCell(0, 2, 1), TranscriptionToUnicode(kYiddish, "abc"));
}

TEST_F(MyVerb, SameTypesListAtMostAHundredVerbsOfTheModelInDatabaseOrder) {
  std::vector<testing_vo::DbVerb> verbs;
  for (int i = 0; i < 160; ++i) {  // 107 of them of model 7
    char name[8];
    std::snprintf(name, sizeof name, "v%03d", i);
    // Every third verb has another model; the sign of the model does not count.
    verbs.push_back({name, static_cast<int16_t>(i % 3 == 2 ? 3 : (i % 2 ? -7 : 7))});
  }
  testing_vo::WriteVerbDb(dir_.File("verb.db"), {{kGalician, verbs}});
  ASSERT_EQ(OpenVerbDatabase(dir_.File("verb.db")), 0);

  verb_.SetWord(kGalician, 0, "v000");
  verb_.FillSameTypes();
  ASSERT_EQ(verb_.SameTypeCount(), 100);
  EXPECT_EQ(verb_.GetSameType(0), u"v000\tv000");
  EXPECT_EQ(verb_.GetSameType(1), u"v001\tv001");
  EXPECT_EQ(verb_.GetSameType(2), u"v003\tv003");
  EXPECT_EQ(verb_.GetSameType(99), u"v148\tv148");
  EXPECT_EQ(verb_.GetSameType(100), u"");
  EXPECT_EQ(verb_.GetSameType(-1), u"");

  // SetWord leaves the list alone; a word that is no verb empties it.
  verb_.SetWord(kGalician, 0, "xv");
  EXPECT_EQ(verb_.SameTypeCount(), 100);
  verb_.FillSameTypes();
  EXPECT_EQ(verb_.SameTypeCount(), 0);

  // A language without verbs in the database has none.
  verb_.SetWord(kYiddish, 0, "geyn");
  verb_.FillSameTypes();
  EXPECT_EQ(verb_.SameTypeCount(), 0);
}

// Yiddish has a layout but no module yet, so the library carries no
// template for it.
TEST_F(MyVerb, ALanguageWithoutATemplateHasNoPage) {
  // Every conjugating language has a built-in template: an id no language
  // uses stays without one.
  constexpr int kWithoutTemplate = 13;
  verb_.SetWord(kWithoutTemplate, 0, "falar");
  EXPECT_FALSE(verb_.PageExists(0));
  EXPECT_EQ(verb_.GetPage(), u"");
}

TEST(MyVerbTemplate, TheShareButtonBlockIsRemovedOnlyWhenItIsWhole) {
  using Lines = std::vector<Text>;
  struct Case {
    Lines in, out;
  } cases[] = {
      {{"a", "<!-- AddThis Button BEGIN -->", "b", "<!-- AddThis Button END -->", "c"}, {"a", "c"}},
      {{"a", "<!-- AddThis Button END -->", "<!-- AddThis Button BEGIN -->", "c"},
       {"a", "<!-- AddThis Button END -->", "<!-- AddThis Button BEGIN -->", "c"}},
      {{"a", "<!-- AddThis Button BEGIN -->", "c"}, {"a", "<!-- AddThis Button BEGIN -->", "c"}},
  };
  for (Case& c : cases) {
    TMyVerb::RemoveAddThisBlock(c.in);
    EXPECT_EQ(c.in, c.out);
  }
}

}  // namespace
}  // namespace tamlor
