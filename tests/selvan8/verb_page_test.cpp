#include "selvan8/verb_page.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "kernel/language_tables.h"
#include "kernel/verb_db.h"
#include "objectmodel/tamlor_tensenames.h"
#include "selvan8/page_templates.h"
#include "tools/pagegen/verbpage_templates.h"

namespace tamlor {
namespace {

// Tense 0 has pronouns and forms, tense 8 forms only, tense 9 pronouns only,
// tense 6 pronouns and empty persons, tense 4 pronouns and forms in Hebrew
// letters, tense 7 throws; everything else is not built. Items come back as
// "[item]".
PageSources FakeSources() {
  PageSources s;
  s.forms = [](int, int code, const Text& verb, bool pronouns) -> Text {
    if (code == 7) throw std::runtime_error("broken tense");
    if (code == 0) return pronouns ? "yo/t\xFA/" : verb + "o/" + verb + "as/";
    if (code == 8) return pronouns ? "/" : "-/" + verb + "a/";
    if (code == 9) return pronouns ? "yo/" : "";
    if (code == 6) return pronouns ? "yo/t\xFA/" : "//";
    if (code == 4) return pronouns ? "ani/" : "kotev/";
    return {};
  };
  s.html = [](int, const Text& item) {
    if (item == "ani") return std::u16string(u"<b>\u05D0\u05E0\u05D9</b>");
    if (item == "kotev") return std::u16string(u"&lrm;\u05DB\u05D5\u05EA\u05D1");
    std::u16string out = u"[";
    for (unsigned char c : item) out += static_cast<char16_t>(c);
    return out + u"]";
  };
  return s;
}

const std::u16string kPresent =
    u"<table border=0><tr><td><p>[yo]<br>[t\u00FA]<br></p></td><td><p>[habl"
    u"o]<br>[hablas]<br>"
    u"</p></td></tr></table>";

TEST(PageTemplate, TenseTables) {
  const PageSources s = FakeSources();
  EXPECT_EQ(TenseTableHtml(1, 0, "habl", s), kPresent);
  // The pronoun column "/" does not count: only the forms.
  EXPECT_EQ(TenseTableHtml(1, 8, "habl", s), u"[-]<br>[habla]<br>");
  // A tense without a form in any person (pronouns or not) gives nothing.
  for (int code : {9, 6, 5}) EXPECT_EQ(TenseTableHtml(1, code, "habl", s), u"") << code;
  // Forms written right to left: the table reads from the right.
  EXPECT_EQ(TenseTableHtml(1, 4, "habl", s),
            u"<table border=0 dir=rtl><tr><td><p><b>\u05D0\u05E0\u05D9</b><br></p></td><td><p>"
            u"&lrm;\u05DB\u05D5\u05EA\u05D1<br></p></td></tr></table>");
}

TEST(PageTemplate, MarkersAreReplacedOrRemoved) {
  const PageSources s = FakeSources();
  struct Case {
    std::vector<std::u16string> lines;
    std::u16string page;
  };
  const std::vector<Case> cases = {
      // Text before the marker joins the previous line; what follows the
      // last marker starts on a new line.
      {{u"x<!--conjugue=0-->y"}, u"x" + kPresent + u"\r\ny"},
      {{u"a", u"b<!--CONJUGUE=8-->c<!--Conjugue=8-->"},
       u"\r\nab[-]<br>[habla]<br>c[-]<br>[habla]<br>\r\n"},
      // Names that are not tense codes leave nothing.
      {{u"<!--conjugue=-1--><!--conjugue=NOVERB-->v<!--conjugue=verb-->w<!--conjugue=-2-->"},
       u"vw\r\n"},
      // A tense that fails to build leaves its marker empty and goes on.
      {{u"p<!--conjugue=7-->q<!--conjugue=8-->"}, u"pq[-]<br>[habla]<br>\r\n"},
      // A marker without its end: dropped with the rest of the line, no loop.
      {{u"r<!--conjugue=0", u"s"}, u"r\r\n\r\ns"},
      // A tense without forms empties its cell, the heading alone in it too;
      // a cell with more than a heading keeps it.
      {{u"<td valign=\"top\"><h3>Ser</h3>", u"<!--conjugue=6--></td>"},
       u"\r\n<td valign=\"top\">\r\n</td>"},
      {{u"<td><h3>Ser</h3><p>x</p>", u"<!--conjugue=6--></td>"},
       u"\r\n<td><h3>Ser</h3><p>x</p>\r\n</td>"},
      {{u"<td><h3>Ser</h3>", u"<!--conjugue=8--></td>"},
       u"\r\n<td><h3>Ser</h3>[-]<br>[habla]<br>\r\n</td>"},
      {{}, u""},
  };
  for (const Case& c : cases) EXPECT_EQ(FillPageTemplate(1, "habl", c.lines, s), c.page);
}

// A line of 100,000 markers is filled in one pass over the line.
TEST(PageTemplate, LineOfManyMarkers) {
  const PageSources s = FakeSources();
  std::u16string line;
  std::u16string expected;
  for (int i = 0; i < 100000; ++i) {
    line += i % 1000 == 0 ? u"<!--conjugue=8-->" : u"t<!--Conjugue=none-->";
    expected += i % 1000 == 0 ? u"[-]<br>[habla]<br>" : u"t";
  }
  EXPECT_EQ(FillPageTemplate(1, "habl", {line + u"end"}, s), expected + u"\r\nend");
}

std::u16string Area(std::string_view bytes) {
  std::u16string out;
  for (const std::u16string& l : TemplateConjugationArea(bytes)) out += l + u"|";
  return out;
}

TEST(PageTemplate, ConjugationAreaOfATemplate) {
  const std::string page =
      "<html><!--conjugue=TITLE--><title>t</title>\r\n"
      "<!-- AddThis Button BEGIN -->\r\nbutton\r\n<!-- AddThis Button END -->\r\n"
      "<!-- #BeginEditable \"Full_width_text\" -->rest of the line\r\n"
      "<h2>Presente</h2>\n<p>\xC3\xB1<!--conjugue=0--></p>\r\n"
      "<!-- #EndEditable --><!--conjugue=FOOTER--></html>\r\n";
  EXPECT_EQ(Area(page), u"<h2>Presente</h2>|<p>\u00F1<!--conjugue=0--></p>|");
  // Without the end marker the page is empty.
  EXPECT_EQ(Area("<!-- Full_width_text -->\r\nx<!--conjugue=0-->y\r\n"), u"");
  // Without the start marker the text is kept from its second line.
  EXPECT_EQ(Area("first\r\nsecond\r\n<!-- #EndEditable -->"), u"second|");
  // A template that is not UTF-8.
  EXPECT_EQ(Area("Full_width_text\r\n\xFF\xFE<!-- #EndEditable -->"), u"");
}

TEST(PageTemplate, AddThisBlock) {
  std::vector<Text> lines = {"a", "<!-- AddThis Button BEGIN -->", "b",
                             "<!-- AddThis Button END -->", "c"};
  RemoveAddThisBlock(lines);
  EXPECT_EQ(lines, (std::vector<Text>{"a", "c"}));
  lines = {"<!-- AddThis Button END -->", "b", "<!-- AddThis Button BEGIN -->"};
  RemoveAddThisBlock(lines);
  EXPECT_EQ(lines.size(), 3u);  // end before begin: nothing removed
}

TEST(PageTemplate, TheSpanishTemplateIsBuiltIn) {
  ASSERT_TRUE(PageTemplateExists(1));
  EXPECT_FALSE(PageTemplateExists(kMaxLanguageId + 1));
  EXPECT_EQ(FillTemplatePage(kMaxLanguageId + 1, "habl", FakeSources()), u"");
  // Every marker inside the area is a tense code: with a source that builds
  // every tense, no marker survives and each one became a table.
  PageSources s;
  int tables = 0;
  s.forms = [&tables](int, int, const Text&, bool pronouns) -> Text {
    if (!pronouns) ++tables;
    return pronouns ? Text("yo/") : Text("f/");
  };
  s.html = [](int, const Text&) { return std::u16string(u"F"); };
  const std::u16string page = FillTemplatePage(1, "hablar", s);
  EXPECT_EQ(page.find(u"conjugue"), std::u16string::npos);
  EXPECT_EQ(page.find(u"<html"), std::u16string::npos);
  EXPECT_GE(tables, 20);
}

// Every template the library carries has its conjugation region and asks
// only for tenses its language gives forms for; every language of the template
// list with a tense layout that conjugates has one, and no other language.
TEST(PageTemplate, EveryBuiltInTemplatePasses) {
  ASSERT_EQ(OpenVerbDatabase(TAMLOR_OUT_DIR "/selvan8/verb.db"), 0);
  std::set<int> ids;
  for (size_t i = 0; i < kEmbeddedPageTemplateCount; ++i) {
    const EmbeddedPageTemplate& t = kEmbeddedPageTemplates[i];
    SCOPED_TRACE(t.languageId);
    ids.insert(t.languageId);
    const std::string_view page(reinterpret_cast<const char*>(t.data), t.size);
    AnsweredTenseCodes answered(t.languageId);
    EXPECT_EQ(CheckVerbPageTemplate(page, std::ref(answered)), std::vector<std::string>{});
    EXPECT_FALSE(PageTenseCodes(page).empty());
    EXPECT_FALSE(TemplateConjugationArea(page).empty());
  }
  for (int id = 1; id <= kMaxLanguageId; ++id) {
    if (TTenseNames().GetLayout(id).empty()) continue;
    AnsweredTenseCodes answered(id);
    EXPECT_EQ(ids.count(id) > 0, HasVerbPageTemplate(id) && answered.HasExemplars()) << id;
  }
  EXPECT_TRUE(ids.count(1) && ids.count(4));                      // Spanish by hand, Italian made
  EXPECT_FALSE(ids.count(7) || ids.count(15) || ids.count(108));  // Catalan, Gothic, Lingala
}

}  // namespace
}  // namespace tamlor
