/*
 * Checks how a conjugation page is made from a master page, a layout string and a table of labels,
 * and how the finished page is verified. BuildVerbPageTemplate fills the master's placeholders and
 * turns the layout into headings and table cells, asking a predicate which tense codes to keep;
 * PageTenseCodes reads the codes back and CheckVerbPageTemplate lists the faults. The early tests
 * use the small master and fixed code sets below, a later one the shipped master, labels and
 * layouts. The last takes the predicate from the engine, with the verb database opened first.
 */
#include "tools/pagegen/verbpage_templates.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "kernel/language_tables.h"
#include "kernel/tamlor_strings.h"
#include "kernel/verb_db.h"
#include "objectmodel/tamlor_tensenames.h"
#include "tests/common/test_files.h"

namespace tamlor {
namespace {

// Line ends are a bare \n here and \r\n in the built page. The -1 marker sits after the editable
// region, where a tense marker would be a fault.
const std::string kMaster =
    "<html lang=\"{{lang}}\"><title>{{title}}</title>\n"
    "<!-- #BeginEditable \"Full_width_text\" -->\n"
    "{{tenses}}<!-- #EndEditable -->\n"
    "<p><!--conjugue=-1--></p></html>\n";

// Captures the set by copy, since the returned function outlives the parameter.
TenseCodeAnswered Answers(std::set<int> codes) {
  return [codes](int code) { return codes.count(code) > 0; };
}

// Each line is a key, a tab and a text. @lang and @title fill the placeholders of the same name;
// @compound is added to a group's label for its second code, as in "Present (compound)" for 10.
PageLabels Words() {
  return ReadPageLabels("@lang\ten\n@title\tConjugation of\n@compound\t(compound)\n");
}

TEST(VerbPageTemplate, FollowsTheLayoutWithTheAnsweredCodesOnly) {
  // In a layout "+" goes one level down and "-" one level up. In "20||22|32" the gap and the
  // unanswered 32 get no cell; Dual has no answered code and disappears altogether. Nominal forms
  // and Conditional stand at the level of the Indicative heading, so their labels become h2 and
  // their cells have no caption.
  const std::string page = BuildVerbPageTemplate(
      kMaster,
      "Nominal forms(20||22|32)/Indicative/+Present(0|10)/Past(2|12)/Dual(40)/-Conditional(7|17)/",
      99, Answers({0, 10, 2, 7, 20, 22}), Words());
  EXPECT_EQ(page,
            "<html lang=\"en\"><title>Conjugation of</title>\r\n"
            "<!-- #BeginEditable \"Full_width_text\" -->\r\n"
            "<h2>Nominal forms</h2>\r\n"
            "<table class=\"conjugation\" border=\"0\" cellspacing=\"4\">\r\n"
            "<tr>\r\n<td valign=\"top\"><!--conjugue=20--></td>\r\n<td "
            "valign=\"top\"><!--conjugue=22--></td>\r\n"
            "</tr>\r\n</table>\r\n"
            "<h2>Indicative</h2>\r\n"
            "<table class=\"conjugation\" border=\"0\" cellspacing=\"4\">\r\n"
            "<tr>\r\n<td valign=\"top\"><h3>Present</h3>\r\n<!--conjugue=0--></td>\r\n"
            "<td valign=\"top\"><h3>Present (compound)</h3>\r\n<!--conjugue=10--></td>\r\n</tr>\r\n"
            "<tr>\r\n<td valign=\"top\"><h3>Past</h3>\r\n<!--conjugue=2--></td>\r\n</tr>\r\n"
            "</table>\r\n"
            "<h2>Conditional</h2>\r\n"
            "<table class=\"conjugation\" border=\"0\" cellspacing=\"4\">\r\n"
            "<tr>\r\n<td valign=\"top\"><!--conjugue=7--></td>\r\n</tr>\r\n</table>\r\n"
            "<!-- #EndEditable -->\r\n"
            "<p><!--conjugue=-1--></p></html>\r\n");
  // The codes come in page order, not numeric order, and the -1 marker is not among them.
  EXPECT_EQ(PageTenseCodes(page), (std::vector<int>{20, 22, 0, 10, 2, 7}));
  EXPECT_TRUE(CheckVerbPageTemplate(page, Answers({0, 10, 2, 7, 20, 22})).empty());
}

TEST(VerbPageTemplate, LabelsTranslateHeadingsAndCaptionsAndTextIsEscaped) {
  // A key may be a layout label or a single code, and the code's text wins: Present is emptied,
  // yet 0 still shows "Presente". Merged second, these labels replace @lang and leave @title as it
  // was.
  const PageLabels own = ReadPageLabels(
      "# Testish\n\n@lang\tte\nIndicative\tIndicativo & co\nPresent\t\n0\tPresente\n10\tPassato "
      "<prossimo>\n"
      "Future\t\n");
  const std::string page =
      BuildVerbPageTemplate(kMaster, "Indicative/+Present(0|10|1)/Future(5)/Dual \xE9 & plural(8)/",
                            99, Answers({0, 10, 1, 5, 8}), MergePageLabels(Words(), own));
  EXPECT_NE(page.find("<html lang=\"te\"><title>Conjugation of</title>"), std::string::npos);
  EXPECT_NE(page.find("<h2>Indicativo &amp; co</h2>"), std::string::npos);
  EXPECT_NE(page.find("<h3>Presente</h3>\r\n<!--conjugue=0-->"), std::string::npos);
  EXPECT_NE(page.find("<h3>Passato &lt;prossimo&gt;</h3>\r\n<!--conjugue=10-->"),
            std::string::npos);
  // An emptied label leaves the cells of its group without a caption.
  EXPECT_NE(page.find("<td valign=\"top\"><!--conjugue=1--></td>"), std::string::npos);
  EXPECT_NE(page.find("<td valign=\"top\"><!--conjugue=5--></td>"), std::string::npos);
  // Layout labels are Windows-1252; the page is UTF-8.
  EXPECT_NE(page.find("<h3>Dual \xC3\xA9 &amp; plural</h3>"), std::string::npos);
  // Three codes of one group wrap after two cells.
  EXPECT_NE(page.find("<!--conjugue=10--></td>\r\n</tr>\r\n<tr>\r\n<td"), std::string::npos);
}

// A group beside a heading of its own level is a section of its own: its
// label is a heading, its codes keep their own captions.
TEST(VerbPageTemplate, AGroupBesideAHeadingShowsItsLabel) {
  const PageLabels labels =
      MergePageLabels(Words(), ReadPageLabels("0\tPresent\n5\tPresent\n15\tPerfect\n"));
  // The levels here are Active 1, Indicative 2, Present 3, Potential and Imperative 2, Passive 1,
  // Tense 2. A section at level 2 gets h3, so Potential and Imperative become h3 headings beside
  // Indicative, while Present captions its cell with h4.
  const std::string page = BuildVerbPageTemplate(
      kMaster, "Active/+Indicative/+Present(0)/-Potential(5|15)/Imperative(8)/-Passive/+Tense(1)/",
      99, Answers({0, 5, 15, 8, 1}), labels);
  EXPECT_NE(page.find("<h3>Indicative</h3>\r\n<table class=\"conjugation\" border=\"0\" "
                      "cellspacing=\"4\">\r\n<tr>\r\n<td valign=\"top\"><h4>Present</h4>"),
            std::string::npos);
  EXPECT_NE(page.find("</table>\r\n<h3>Potential</h3>\r\n<table class=\"conjugation\" border=\"0\" "
                      "cellspacing=\"4\">\r\n<tr>\r\n<td valign=\"top\"><h3>Present</h3>"),
            std::string::npos);
  // Code 8 has no label of its own and the group's label is already the heading, so the cell
  // starts with its marker.
  EXPECT_NE(page.find("<h3>Imperative</h3>\r\n<table class=\"conjugation\" border=\"0\" "
                      "cellspacing=\"4\">\r\n<tr>\r\n<td valign=\"top\"><!--conjugue=8-->"),
            std::string::npos);
  // Under a new heading a group captions its cells again.
  EXPECT_NE(page.find("<h2>Passive</h2>\r\n<table class=\"conjugation\" border=\"0\" "
                      "cellspacing=\"4\">\r\n<tr>\r\n<td valign=\"top\"><h3>Tense</h3>"),
            std::string::npos);
}

TEST(VerbPageTemplate, BadMasterOrLabelsAreRefused) {
  EXPECT_THROW(BuildVerbPageTemplate("{{nowhere}}", "Present(0)/", 99, Answers({0}), Words()),
               std::runtime_error);
  EXPECT_THROW(BuildVerbPageTemplate("{{lang", "Present(0)/", 99, Answers({0}), Words()),
               std::runtime_error);
  // A line without a tab is refused, and so is one with an empty key.
  EXPECT_THROW(ReadPageLabels("@lang en\n"), std::runtime_error);
  EXPECT_THROW(ReadPageLabels("\tno key\n"), std::runtime_error);
}

TEST(VerbPageTemplate, TheCheckFindsEveryFault) {
  const std::string head = "<!-- #BeginEditable \"Full_width_text\" -->\r\n";
  const std::string end = "<!-- #EndEditable -->\r\n";
  struct Case {
    std::string page;
    std::vector<std::string> problems;
  };
  // Marker names match in either case, and -2 and NOVERB are not tested as tenses. The problem
  // lists are compared whole and in order. In the last case a line end breaks the marker before
  // its "-->"; it starts at byte 43 because the region's opening line is 41 characters plus \r\n.
  const std::vector<Case> cases = {
      {head + "<!--conjugue=0--><!--CONJUGUE=-2--><!--conjugue=NOVERB-->\r\n" + end +
           "<!--conjugue=-1-->",
       {}},
      {"<!--conjugue=0-->\r\n" + end,
       {"no \"Full_width_text\" region",
        "<!--conjugue=0--> stands outside the conjugation region"}},
      {head + "<!--conjugue=0-->\r\n",
       {"no \"<!-- #EndEditable -->\" after the region",
        "<!--conjugue=0--> stands outside the conjugation region"}},
      {"<!--conjugue=0-->" + head + end,
       {"<!--conjugue=0--> stands outside the conjugation region"}},
      {head + "<!--conjugue=0-->" + end + "<!--conjugue=1-->",
       {"<!--conjugue=1--> stands outside the conjugation region"}},
      {head + "<!--conjugue=9-->\r\n" + end,
       {"<!--conjugue=9-->: the language gives no forms for tense 9"}},
      {head + "<!--conjugue=0\r\n-->" + end, {"a marker without \"-->\" at byte 43"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    EXPECT_EQ(CheckVerbPageTemplate(c.page, Answers({0, 1})), c.problems);
  }
}

// The shipped master page and words make a sound template of every layout:
// every code of the layout, gaps left out, in the layout's order.
TEST(VerbPageTemplate, EveryLayoutMakesASoundTemplate) {
  const std::string master = testing::ReadFile(TAMLOR_TEMPLATES_DIR "/verbpage.html");
  const PageLabels words = ReadPageLabels(testing::ReadFile(TAMLOR_TEMPLATES_DIR "/labels.txt"));
  ASSERT_FALSE(master.empty());
  int layouts = 0;
  for (int id = 1; id <= kMaxLanguageId; ++id) {
    const Text layout = TTenseNames().GetLayout(id);
    if (layout.empty()) continue;
    SCOPED_TRACE(id);
    ++layouts;
    std::vector<int> codes;
    for (const Text& row :
         LayoutToTenseRows(layout, id, "", [](int, int, const Text&, bool) { return Text("/"); })) {
      const Text kept = FieldOf(3, "\t", row);  // the row's codes, each followed by "|"
      // The final "|" leaves an empty field, which ends the loop: "0|10|" gives 0, then 10, then
      // stops.
      for (int n = 0; !FieldOf(n, "|", kept).empty(); ++n)
        codes.push_back(std::stoi(FieldOf(n, "|", kept)));
    }
    const std::string page = BuildVerbPageTemplate(
        master, layout, id, [](int) { return true; }, words);
    EXPECT_EQ(PageTenseCodes(page), codes);
    EXPECT_EQ(CheckVerbPageTemplate(page, [](int) { return true; }), std::vector<std::string>{});
    EXPECT_NE(page.find("<h1>Conjugation of <!--conjugue=VERB--></h1>"), std::string::npos);
  }
  // Guards against a loop that skipped nearly every id and so tested next to nothing.
  EXPECT_GE(layouts, 60);
}

// The engine decides which codes a language answers, through the first verb
// of each of its models in verb.db.
TEST(VerbPageTemplate, AnsweredCodesComeFromTheEngine) {
  // The answers depend on this database, so it is opened before the predicates are built; 0 means
  // success.
  ASSERT_EQ(OpenVerbDatabase(TAMLOR_OUT_DIR "/selvan8/verb.db"), 0);
  AnsweredTenseCodes spanish(1);
  ASSERT_TRUE(spanish.HasExemplars());
  for (int code : {0, 10, 8, 18, 20, 21, 22, 25, 26, 27, 28}) EXPECT_TRUE(spanish(code)) << code;
  for (int code : {9, 19, 40, 245}) EXPECT_FALSE(spanish(code)) << code;
  // Turkish answers the codes of its layout, not the ones without templates.
  AnsweredTenseCodes turkish(31);
  ASSERT_TRUE(turkish.HasExemplars());
  EXPECT_TRUE(turkish(35));
  EXPECT_FALSE(turkish(55));
  // Jiwarli has a layout but no listed verb: nothing to try, nothing answered.
  AnsweredTenseCodes jiwarli(46);
  EXPECT_FALSE(jiwarli.HasExemplars());
  EXPECT_FALSE(jiwarli(0));
}

}  // namespace
}  // namespace tamlor
