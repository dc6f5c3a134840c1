// TMyVerb over the Spanish module: the rows, a marked-up tense table and the
// verb page from the Spanish template.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures.h"
#include "kernel/baseconjugator.h"
#include "kernel/language_options.h"
#include "kernel/module_toolkit.h"
#include "kernel/verb_db.h"
#include "objectmodel/configuration.h"
#include "selvan8/verb_object.h"

namespace tamlor {
namespace {

// This id is the key of the rows written to the test database and the first argument of SetWord;
// the engine test lists the same id as the text "1".
constexpr int kSpanish = 1;

class SpanishVerb : public ::testing::Test {
 protected:
  // The copy of the options is taken before LoadConfiguration can change them. TearDown puts it
  // back, so tests that run later in the same process don't inherit what this fixture loaded.
  void SetUp() override {
    // The options as the engine starts with them when no options file exists.
    savedOptions_ = OptionValues::Current();
    LoadConfiguration(ConfigurationLocation{dir_.Folder(), ""});
    // The number beside each verb is its model, which GetTypeId returns: 5 for hablar. The file
    // has to be complete before OpenVerbDatabase reads it, and a result other than 0 ends the
    // set-up.
    testing_vo::WriteVerbDb(dir_.File("verb.db"),
                            {{kSpanish, {{"estar", 2}, {"haber", 3}, {"hablar", 5}}}});
    ASSERT_EQ(OpenVerbDatabase(dir_.File("verb.db")), 0);
  }
  void TearDown() override {
    // TearDown runs before the members are destroyed, so the index is dropped while dir_ still
    // exists.
    ClearVerbDbIndex();
    savedOptions_.Restore();
  }

  OptionValues savedOptions_;
  testing_vo::TempDir dir_;
  // Stays below dir_, because members are built in the order of declaration and this initializer
  // already calls dir_.Folder(). It is also built before SetUp, so before there is a configuration
  // or a database.
  TMyVerb verb_{dir_.Folder()};
};

// A row holds the indent, the name, the number of tense codes and the codes, each closed by "|".
// "1\tPresent\t2\t0|10|" is an indented row with the codes 0 and 10. A pure heading such as
// Indicative ends after its count of 0, without a further tab. These are the 12 rows that
// InflectionCount reports in the engine test below.
const char16_t kHablarRows[] =
    u"0\tNominal forms\t5\t20|30|21|31|22|\r\n"
    u"0\tIndicative\t0\r\n"
    u"1\tPresent\t2\t0|10|\r\n"
    u"1\tPast\t2\t2|12|\r\n"
    u"1\tPreterite\t2\t4|14|\r\n"
    u"1\tFuture\t2\t5|15|\r\n"
    u"0\tSubjunctive\t0\r\n"
    u"1\tPresent\t2\t1|11|\r\n"
    u"1\tPast\t2\t3|13|\r\n"
    u"1\tFuture\t2\t6|16|\r\n"
    u"0\tConditional\t2\t7|17|\r\n"
    u"0\tImperative\t1\t8|\r\n";

TEST_F(SpanishVerb, HablarListsEveryTenseThatYieldsForms) {
  verb_.SetWord(kSpanish, 0, "hablar");
  EXPECT_EQ(verb_.GetTypeId(), 5);
  EXPECT_TRUE(verb_.VerbExists());
  EXPECT_EQ(verb_.GetTensesRaw(), kHablarRows);
}

// The same with the shipped verb list, whose model 5 has far more than a
// hundred verbs.
TEST_F(SpanishVerb, TheShippedListGivesTheSameRowsAndAHundredSameTypes) {
  const std::string shipped = std::string(TAMLOR_OUT_DIR) + "/selvan8/";
  // Replaces the small database opened by SetUp, so the lookups below use the shipped list;
  // TearDown clears the index in either case.
  ASSERT_EQ(OpenVerbDatabase(shipped + "verb.db"), 0) << "build verb.db first";
  ASSERT_GT(VerbCount(kSpanish), 100);
  // The folder is fixed when a TMyVerb is built, so the fixture's verb_ can't be pointed at the
  // shipped files.
  TMyVerb verb(shipped);
  verb.SetWord(kSpanish, 0, "hablar");
  EXPECT_EQ(verb.GetTensesRaw(), kHablarRows);
  EXPECT_TRUE(verb.VerbExists());
  // The list is filled by this call and not by SetWord. It stops at 100 verbs however many share
  // model 5.
  verb.FillSameTypes();
  EXPECT_EQ(verb.SameTypeCount(), 100);
}

TEST_F(SpanishVerb, TheTypeIdIsMinusOneForAWordThatIsNoSpanishVerb) {
  verb_.SetWord(kSpanish, 0, "xyz");
  EXPECT_EQ(verb_.GetTypeId(), -1);
  EXPECT_EQ(verb_.InflectionCount(), 0);
}

TEST_F(SpanishVerb, SelectingAnotherLanguageResetsTheTypeId) {
  class Engine : public TBaseConjugator {
   public:
    explicit Engine(const std::string& folder)
        : TBaseConjugator(folder,
                          [](const std::string& f) { return std::make_unique<TMyVerb>(f); }) {
      // SelectLanguage takes an index into this list, not a language id: index 0 selects "1",
      // Spanish, and index 1 selects "3".
      languages_ = {"1", "3"};
    }
  } engine(dir_.Folder());
  engine.SelectLanguage(0);
  engine.SetWord(u"hablar");
  EXPECT_EQ(engine.Verb().GetTypeId(), 5);
  EXPECT_EQ(engine.Verb().InflectionCount(), 12);
  engine.SelectLanguage(1);
  // Selecting a language drops the analysis of the old word at once, before a new word is set;
  // otherwise type 5 of a Spanish verb would be read as a type of the other language.
  EXPECT_EQ(engine.Verb().GetTypeId(), -1);
  EXPECT_EQ(engine.Verb().InflectionCount(), 0);
  EXPECT_FALSE(engine.Verb().VerbExists());
  engine.SelectLanguage(0);
  // The engine still holds the text "hablar" after both changes of language, but the word has to
  // be set again to get its type and rows back.
  engine.SetWord(engine.GetWord());
  EXPECT_EQ(engine.Verb().GetTypeId(), 5);
}

TEST_F(SpanishVerb, ThePresentOfEstarIsATableOfMarkedUpForms) {
  verb_.SetWord(kSpanish, 0, "estar");
  // The class comes from the marker of each form. Only "estoy" is irregular; the forms marked as
  // orto differ from the regular ones by their accent alone, while "estáis" is normal because the
  // regular ending has that accent too.
  EXPECT_EQ(verb_.TenseHtml(0),
            u"<table cellspacing=0 cellpadding=0>"
            u"<tr><td><p><span class=normal>yo</span>&nbsp;</p></td>"
            u"<td><p><span class=irregular>estoy</span>&nbsp;</p></td></tr>\r\n"
            u"<tr><td><p><span class=normal>t\u00FA</span>&nbsp;</p></td>"
            u"<td><p><span class=orto>est\u00E1s</span>&nbsp;</p></td></tr>\r\n"
            u"<tr><td><p><span class=normal>\u00E9l</span>&nbsp;</p></td>"
            u"<td><p><span class=orto>est\u00E1</span>&nbsp;</p></td></tr>\r\n"
            u"<tr><td><p><span class=normal>nosotros</span>&nbsp;</p></td>"
            u"<td><p><span class=normal>estamos</span>&nbsp;</p></td></tr>\r\n"
            u"<tr><td><p><span class=normal>vosotros</span>&nbsp;</p></td>"
            u"<td><p><span class=normal>est\u00E1is</span>&nbsp;</p></td></tr>\r\n"
            u"<tr><td><p><span class=normal>ellos</span>&nbsp;</p></td>"
            u"<td><p><span class=orto>est\u00E1n</span>&nbsp;</p></td></tr>\r\n"
            u"</table>");
}

TEST_F(SpanishVerb, CellsShowAlternativesWithTheirMarkers) {
  verb_.SetWord(kSpanish, 0, "haber");
  // The arguments are tense code, row and column. Rows count from 1, so row 4 is "nosotros";
  // column 0 has the pronoun and column 1 the form.
  EXPECT_EQ(verb_.TenseCell(0, 4, 0), u"nosotros");
  // Alternatives are separated by ";" and each carries its own marker: "*" becomes the class
  // irregular and U+00BD the class archaic. The HTML cell gives each alternative its own span
  // without the marker.
  EXPECT_EQ(verb_.TenseCell(0, 4, 1), u"*hemos;\u00BDhabemos");
  EXPECT_EQ(verb_.TenseCellHtml(0, 4, 1),
            u"<span class=irregular>hemos</span>; <span class=archaic>habemos</span>");
  EXPECT_EQ(verb_.TenseCellHtml(0, 3, 1),
            u"<span class=irregular>ha</span>; <span class=irregular>hay</span>");
}

TEST_F(SpanishVerb, ThePageComesFromTheSpanishTemplate) {
  verb_.SetWord(kSpanish, 0, "hablar");
  ASSERT_TRUE(verb_.PageExists(0));
  EXPECT_FALSE(verb_.PageExists(1));
  const std::u16string page = verb_.GetPage();
  // The conjugation area only, every tense marker replaced by its table.
  EXPECT_EQ(page.rfind(u"\r\n<h2>Formas no personales</h2>\r\n", 0), 0u);
  EXPECT_NE(page.find(u"<h3>Infinitivo</h3><span class=normal>hablar</span><br>"),
            std::u16string::npos);
  // The page sets its tables differently from TenseHtml: the pronouns share one cell and are
  // separated by line breaks.
  EXPECT_NE(
      page.find(u"<h3>Presente</h3><table border=0><tr><td><p><span class=normal>yo</span><br>"),
      std::u16string::npos);
  EXPECT_NE(page.find(u"<span class=normal>he hablado</span>"), std::u16string::npos);
  EXPECT_EQ(page.find(u"<!--"), std::u16string::npos);
  EXPECT_EQ(page.find(u"EndEditable"), std::u16string::npos);
  EXPECT_EQ(page.find(u"sametype"), std::u16string::npos);
  size_t tables = 0;
  // Each search starts one character after the last hit, so a table is counted once and the loop
  // ends when none is left.
  for (size_t at = page.find(u"<table border=0>"); at != std::u16string::npos;
       at = page.find(u"<table border=0>", at + 1)) {
    ++tables;
  }
  EXPECT_EQ(tables, 20u);  // every finite tense of the template

  // A language without a template (Mongolian conjugates nothing) has no page.
  verb_.SetWord(120, 0, "yavakh");
  EXPECT_FALSE(verb_.PageExists(0));
  EXPECT_EQ(verb_.GetPage(), u"");
}

}  // namespace
}  // namespace tamlor
