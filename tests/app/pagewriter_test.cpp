/*
 * Checks the pages that TPageWriter builds, through its lists of lines and through the file it
 * writes into a temporary folder. Most tests give it a FakeLanguage and follow one order: SetWord,
 * clear listsBuilt, choose pageMode, fill the body with AddCorePage or WriteTenses, then
 * WritePage. ReadLines splits the written file again and checks its line ends and that it is pure
 * ASCII. SafeLibraryHtml and IsSafeLink are also called directly with tables of input. One test
 * uses the built core library instead of the fakes and is skipped when there is none.
 */
#include "app/pagewriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/settings.h"
#include "tests/app/pagewriter_fake.h"
#include "ui/prompter.h"

namespace tamlor {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using namespace tamlor::fakes;

// Stops just before the title, since that part differs: verb pages continue with language, part of
// speech and word, the fixed pages with "Select word".
const std::string kHead =
    "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"
    "<link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\">";
// Opens one tense cell; at 25 percent each, four of them fill a table row.
const std::string kCell = "<td width=25% valign=top>";

// The file's lines; every line must end in CR LF and hold only ASCII.
std::vector<std::string> ReadLines(const QString& file) {
  QFile f(file);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
  const std::string data = f.readAll().toStdString();
  // The bytes are read as unsigned char, because a plain char may be signed and a byte such as
  // 0xC3 would then be negative and pass as less than 128.
  for (unsigned char c : data) EXPECT_LT(c, 128) << "non-ASCII byte in the page";
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < data.size()) {
    // For "a\r\nb\r\n" the ends are found at 1 and 4 and the start moves from 0 to 3 to 6, the
    // size, which ends the loop with two lines. An empty file gives no lines.
    const size_t end = data.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "last line without CR LF";
    // Without this, npos + 2 would wrap round to 1 and the loop could scan the same text without
    // end.
    if (end == std::string::npos) break;
    lines.push_back(data.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// True when at least one of the four section headings stands alone on a line. Whole lines are
// compared, so the same words inside other text do not count.
bool HasSections(const std::vector<std::string>& lines) {
  for (const std::string& l : lines)
    if (l == "<h2>Info</h2>" || l == "<h2>Words inflected in the same way</h2>" ||
        l == "<h2>Synonyms</h2>" || l == "<h2>Antonyms</h2>")
      return true;
  return false;
}

// Gives each test a fresh folder and page file, and two helpers that drive the writer through the
// full sequence for either kind of page.
class PageWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    file_ = dir_.filePath("verb.html");
  }

  // What the word frame does for a verb of a language with a page of its own.
  void WriteLibraryPage(TPageWriter& w, const FakeLanguage& f, const QString& verb) {
    w.SetWord(verb, f.AsVariant());
    // Writing a library page leaves this flag true, as the first test checks, so it is cleared for
    // each word and not carried over from the page before.
    w.listsBuilt = false;
    w.pageMode = TPageWriter::kLibraryPage;
    // Without a second argument the page text goes in as it is; passing true has its markup
    // filtered first.
    w.AddCorePage(Str(f.word, "page"));
    w.WritePage(file_);
  }
  // ... and for one shown as tables of its inflection groups.
  void WriteTablePage(TPageWriter& w, const FakeLanguage& f, const QString& verb) {
    w.SetWord(verb, f.AsVariant());
    w.listsBuilt = false;
    w.pageMode = TPageWriter::kTablePage;
    const int groups = AutoObject(f.word).Obj("tensenames").Get("count").AsInt32();
    // Selection 1 writes all groups. The second argument is the number of groups plus 2, so the
    // four groups of TableLanguage give WriteTenses(1, 6).
    w.WriteTenses(1, groups + 2);
    w.WritePage(file_);
  }
  // Reads a member through AutoObject, late-bound by name, and turns its UTF-16 text into a
  // QString.
  static QString Str(const ComPtr<FakeObject>& o, const char* member) {
    return QString::fromStdU16String(AutoObject(o).Get(member).AsString());
  }

  // A member and not a local of a helper, so that the class registry set by OpenCoreLibrary stays
  // in force until the test is over.
  ScopedEnv env_;
  QTemporaryDir dir_;
  TProgramState state_;
  QString file_;
};

// ElementsAre compares the whole page, so the order of the sections is fixed too: Info, same
// inflection, synonyms, antonyms. Of the related words, the one with type 0 appears in neither
// list, and words that share a meaning stand under one heading.
TEST_F(PageWriterTest, LibraryPageGetsItsSectionsAndEntities) {
  TPageWriter w(state_);
  w.SetLanguageName("Spanish");
  w.SetPartOfSpeechName("Verb");
  WriteLibraryPage(w, SpanishTener(), "tener");
  const std::vector<std::string> lines = ReadLines(file_);
  EXPECT_THAT(
      lines,
      ElementsAre(
          "<html>", kHead + "<title>Spanish: Verb: tener</title></head><body>", "<h1>tener</h1>",
          "<table class=\"verbpage\" width=100%>", "<tr><th colspan=2>Indicativo</th></tr>",
          "<tr><td valign=top><b>Presente</b><br>yo <span class=irregular>tengo</span><br>"
          "t&uacute; <span class=irregular>tienes</span><br>&eacute;l <span "
          "class=irregular>tiene</span><br>nosotros tenemos<br>vosotros ten&eacute;is<br>ellos "
          "<span class=irregular>tienen</span></td>",
          ::testing::StartsWith("<td valign=top><b>Pret&eacute;rito indefinido</b>"), "</table>",
          "<h2>Info</h2>", "Irregular in the present and the preterite.<hr size=1>",
          "<h2>Words inflected in the same way</h2>", "<p>", "<a href=\"contener\">contener</a>, ",
          "<a href=\"detener\">detener</a>, ", "<a href=\"mantener\">mantener</a>, ",
          "<a href=\"obtener\">obtener</a>.", "</p>", "<hr size=1>", "<h2>Synonyms</h2>", "<p>",
          " <b>to have</b>: ", "<a href=\"poseer\">poseer</a>,", "<a href=\"haber\">haber</a>",
          "</p>", "<hr size=1>", "<h2>Antonyms</h2>", "<p>", " <b>to have</b>: ",
          "<a href=\"carecer\">carecer</a>", "</p>", "<hr size=1>", "</body></html>"));
  EXPECT_EQ(w.PageFile(), file_);
  EXPECT_EQ(w.Selection(), 0);
  EXPECT_TRUE(w.listsBuilt);

  // The same verb as tense tables: no sections.
  FakeLanguage tables = TableLanguage();
  WriteTablePage(w, tables, "olla");
  EXPECT_FALSE(HasSections(ReadLines(file_)));
}

TEST_F(PageWriterTest, APageFromALanguageFileKeepsOnlySafeMarkup) {
  // A language file's template with live local links, script and a local picture.
  const QString page = QStringLiteral(
      "<h1>Verb</h1><a href=\"file:///etc/passwd\">passwd</a> <a href='javascript:alert(1)'>run</a>"
      "<img src=\"file:///home/user/secret.png\"><a href=\"smb://host/share\">share</a>"
      "<table cellspacing=0 cellpadding=0><tr><td><p><span class=irregular>parlo</span>&nbsp;</p>"
      "</td></tr>\r\n</table><a href=\"https://example.org/\">site</a>");
  TPageWriter w(state_);
  w.SetLanguageName("Parles");
  w.SetPartOfSpeechName("Verb");
  FakeLanguage f = TableLanguage();
  w.SetWord("parlar", f.AsVariant());
  w.pageMode = TPageWriter::kLibraryPage;
  w.AddCorePage(page, true);
  w.WritePage(file_);
  std::string text;
  for (const std::string& l : ReadLines(file_)) text += l + "\n";
  // A refused tag may live on as escaped text, so each of these strings holds a raw quote or angle
  // bracket that only a working tag would have.
  for (const char* gone : {"href=\"file:", "javascript:alert(1)'>", "<img", "href=\"smb:"})
    EXPECT_EQ(text.find(gone), std::string::npos) << gone;
  for (const char* kept : {"<h1>Verb</h1>",
                           "<table cellspacing=0 cellpadding=0><tr><td><p><span "
                           "class=irregular>parlo</span>&nbsp;</p>",
                           "<a href=\"https://example.org/\">site</a>"})
    EXPECT_NE(text.find(kept), std::string::npos) << kept << "\n" << text;
  // The program's own library pages are taken as they are.
  w.AddCorePage(page);
  w.WritePage(file_);
  text.clear();
  for (const std::string& l : ReadLines(file_)) text += l + "\n";
  EXPECT_NE(text.find("<img src="), std::string::npos);
}

TEST_F(PageWriterTest, InflectionGroupsBecomeQuarterWidthTables) {
  TPageWriter w(state_);
  w.SetLanguageName("Finnish");
  w.SetPartOfSpeechName("Verb");
  FakeLanguage f = TableLanguage();
  WriteTablePage(w, f, "olla");
  // Builds the HTML that TableLanguage gives a tense, but with entities already in place of
  // letters outside ASCII.
  auto cell = [](const std::string& name, const std::string& a, const std::string& b) {
    return "<b>" + name + "</b><br>" + a + "<br>" + b;
  };
  // "Present" has five tenses. The third has no forms, so its cell is opened and closed empty but
  // still takes its place. The fifth starts a second row, which is filled up with three bare cells
  // to reach four. A table of a single row, such as "Imperative" with one tense, is not filled up.
  const std::vector<std::string> body = {
      "<h2>Indicative</h2>",  // a group without tenses: heading only
      "<h3>Present</h3>",
      "<table width=100%><tr>" + kCell + cell("Affirmative", "olen", "olet") + "</td>" + kCell +
          cell("Negative", "en ole", "et ole") + "</td>" + kCell + "</td>" + kCell +
          cell("Question", "olenko", "oletko") + "</td></tr><tr>" + kCell +
          cell("Neg. question", "enko ole", "etk&ouml; ole") +
          "</td><td></td><td></td><td></td></tr></table>",
      "<hr size=1>",
      "<h3>Imperative</h3>",
      "<table width=100%><tr>" + kCell + cell("Affirmative", "ole", "olkoon") +
          "</td></tr></table>",
      "<hr size=1>",
      "<h3>Participles</h3>",
      "<table width=100%><tr>" + kCell + cell("Active", "oleva", "ollut") + "</td>" + kCell +
          cell("Passive", "oltava", "oltu") + "</td></tr></table>",
      "<hr size=1>"};
  std::vector<std::string> expected = {
      "<html>", kHead + "<title>Finnish: Verb: olla</title></head><body>", "<h1>olla</h1>"};
  expected.insert(expected.end(), body.begin(), body.end());
  expected.push_back("</body></html>");
  EXPECT_THAT(ReadLines(file_), ElementsAreArray(expected));

  // A selection at or past the page mode writes that one group.
  w.WriteTenses(3, 6);
  EXPECT_THAT(w.BodyLines(), ElementsAre("<h3>Present</h3>", ::testing::_, "<hr size=1>"));
  w.WriteTenses(9, 6);  // beyond the last group
  EXPECT_TRUE(w.BodyLines().isEmpty());
  w.WriteTenses(-1, 6);
  EXPECT_TRUE(w.BodyLines().isEmpty());
  // The selection is kept as it was given, even when it matches no group and the body is empty.
  EXPECT_EQ(w.Selection(), -1);
}

TEST_F(PageWriterTest, RightToLeftLanguageAndNonAsciiNames) {
  TPageWriter w(state_);
  w.SetLanguageName(QStringLiteral("\u0627\u0644\u0639\u0631\u0628\u064a\u0629"));
  w.SetPartOfSpeechName("Verb");
  const QString verb = QStringLiteral("\u0643\u062a\u0628");
  FakeLanguage f(QStringLiteral("ARB"), verb);
  // Has to be set before the page is written. Where it is left alone, as in the Spanish test, the
  // first line is a plain <html>.
  w.rightToLeft = true;
  WriteLibraryPage(w, f, verb);
  const std::vector<std::string> lines = ReadLines(file_);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "<html  dir=rtl>");
  // Letters that have no entity name are written as decimal references: U+0627, the first letter
  // of the name, becomes &#1575;.
  EXPECT_EQ(lines[1], kHead +
                          "<title>&#1575;&#1604;&#1593;&#1585;&#1576;&#1610;&#1577;: Verb: "
                          "&#1603;&#1578;&#1576;</title></head><body>");
  EXPECT_EQ(lines[2], "<h1>&#1603;&#1578;&#1576;</h1>");
}

// Runs the list with a limit below, equal to and without regard to the number of words. With limit
// 3, ten words give three links and the notice, while three words give three links and a closing
// full stop. A limit of 0 means no limit, so all three words appear.
TEST_F(PageWriterTest, SameTypeListStopsAtTheConfiguredCount) {
  struct Case {
    int samecount;
    int words;
    std::vector<std::string> lines;
  };
  const std::string notice = "<b>3 first words shown as defined in Tamlor options.</b>";
  const std::vector<Case> cases = {
      {3,
       10,
       {"<a href=\"w0\">w0</a>, ", "<a href=\"w1\">w1</a>, ", "<a href=\"w2\">w2</a>, ", notice}},
      {3, 3, {"<a href=\"w0\">w0</a>, ", "<a href=\"w1\">w1</a>, ", "<a href=\"w2\">w2</a>."}},
      {0, 3, {"<a href=\"w0\">w0</a>, ", "<a href=\"w1\">w1</a>, ", "<a href=\"w2\">w2</a>."}},
      {1, 1, {"<a href=\"w0\">w0</a>."}},
  };
  for (const Case& c : cases) {
    // Set before the writer is built, and each case has a writer of its own, so no list is carried
    // over from the case before.
    state_.settings.samecount = c.samecount;
    QStringList names;
    for (int i = 0; i < c.words; ++i) names << QStringLiteral("w%1").arg(i);
    FakeLanguage f(QStringLiteral("SPN"), QStringLiteral("x"));
    f.word->Set("sametype", Obj(SameTypes(names)));
    TPageWriter w(state_);
    WriteLibraryPage(w, f, "x");
    std::vector<std::string> got;
    for (const QString& l : w.SameTypeLines()) got.push_back(l.toStdString());
    EXPECT_EQ(got, c.lines) << "samecount " << c.samecount << ", words " << c.words;
  }
}

// Words of one meaning are joined by commas, and a full stop closes a meaning only when a synonym
// with another meaning follows: "b" ends with a stop because "c" opens "m", while "e" is last and
// gets none. An empty meaning has no heading line. The antonym "z" stands between "b" and "c" in
// the input without disturbing the synonyms, and "q" with type 2 is left out of both lists.
TEST_F(PageWriterTest, RelatedWordsGroupedByMeaning) {
  FakeLanguage f(QStringLiteral("SPN"), QStringLiteral("x"));
  f.word->Set("relatedword", Obj(RelatedWords({{1, "", "a", "a"},
                                               {1, "", "b", "b"},
                                               {-1, "m", "z", "z"},
                                               {1, "m", "c", "c"},
                                               {1, "m", "d", "d"},
                                               {1, "n", "e", "e"},
                                               {2, "n", "q", "q"}})));
  TPageWriter w(state_);
  WriteLibraryPage(w, f, "x");
  EXPECT_THAT(w.SynonymLines(),
              ElementsAre("<a href=\"a\">a</a>,", "<a href=\"b\">b</a>.",
                          " <b>m</b>: ", "<a href=\"c\">c</a>,", "<a href=\"d\">d</a>.",
                          " <b>n</b>: ", "<a href=\"e\">e</a>"));
  EXPECT_THAT(w.AntonymLines(), ElementsAre(" <b>m</b>: ", "<a href=\"z\">z</a>"));
}

TEST_F(PageWriterTest, LibraryFailures) {
  // Extra information, related and same-type words: the part stays empty.
  FakeLanguage f = SpanishTener();
  // These three parts are optional: their errors are swallowed, and the page is still written down
  // to its closing line, only without the sections.
  f.word->Fail("extrainfo").Fail("relatedword").Fail("sametype");
  TPageWriter w(state_);
  WriteLibraryPage(w, f, "tener");
  EXPECT_TRUE(w.ExtraInformation().isEmpty());
  const std::vector<std::string> lines = ReadLines(file_);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "</body></html>");
  EXPECT_FALSE(HasSections(lines));

  // The word and its tenses: the caller hears of it.
  FakeLanguage broken = TableLanguage();
  broken.word->Fail("tensenames");
  w.SetWord("olla", broken.AsVariant());
  // The tenses and the word itself are the substance of the page, so here the library's error
  // passes through the writer to the caller.
  EXPECT_THROW(w.WriteTenses(1, 5), AutomationError);
  broken.word->Fail("nameW");
  EXPECT_THROW(w.WritePage(file_), AutomationError);

  // Members on an object that is none at all.
  w.SetWord("x", Variant(int32_t(5)));
  EXPECT_NO_THROW(w.WritePage(file_));
  EXPECT_TRUE(ReadLines(file_).empty());  // no language object: an empty file
}

TEST_F(PageWriterTest, UnwritableFileIsReported) {
  std::vector<Prompt> prompts;
  // Records the prompts and answers Ok, so the test never waits for a message box.
  SetPrompter([&](QWidget*, const Prompt& p) {
    prompts.push_back(p);
    return PromptAnswer::Ok;
  });
  // Neither folder exists and the writer does not create them, so opening the file fails.
  const QString bad = dir_.filePath("missing/folder/verb.html");
  TPageWriter w(state_);
  WriteLibraryPage(w, SpanishTener(), "tener");
  w.WritePage(bad);
  w.WriteSelectWordPage(bad);
  // The recorder refers to a local vector, so it is removed before the assertions, which may leave
  // the test early.
  SetPrompter({});
  ASSERT_EQ(prompts.size(), 2u);
  EXPECT_EQ(prompts[0].text, "Can't write file " + bad);
  EXPECT_EQ(prompts[0].buttons, PromptButtons::Ok);
  EXPECT_FALSE(QFile::exists(bad));
  // The path is remembered even though nothing could be written there.
  EXPECT_EQ(w.PageFile(), bad);
}

TEST_F(PageWriterTest, FixedPages) {
  TPageWriter w(state_);
  w.WriteSelectWordPage(file_);
  std::vector<std::string> lines = ReadLines(file_);
  // Unlike a verb page, a fixed page has its html tag and head on one line and the whole body on
  // the next.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "<html>" + kHead + "<title>Select word</title></head>");
  EXPECT_THAT(lines[1], ::testing::HasSubstr("<body><p>Select the word to conjugate from the "
                                             "list, or write it in the box above the list.</p>"));
  // How to start and what the colours mean, with no link to any web site.
  EXPECT_THAT(lines[1], ::testing::HasSubstr("<h2>How to start</h2>"));
  EXPECT_THAT(lines[1], ::testing::HasSubstr("<span class=\"irregular\">irregular</span>"));
  EXPECT_THAT(lines[1], ::testing::HasSubstr("<span class=\"notused\">not used</span>"));
  // Only the body line is searched, since the head holds an href of its own for the style sheet.
  EXPECT_THAT(lines[1], ::testing::Not(::testing::HasSubstr("href")));
  EXPECT_THAT(lines[1], ::testing::Not(::testing::HasSubstr("example")));

  w.WriteNoInflectionsPage(file_);
  lines = ReadLines(file_);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "<html>" + kHead + "<title>Select word</title></head>");
  EXPECT_EQ(lines[1],
            "<body><h1>This language doesn't support inflections.</h1><p><b>Related help "
            "topic:</b> <a href=\"help:2001\">How to filter language list</a></p></body></html>");
  EXPECT_EQ(w.PageFile(), file_);
}

// Every text that reaches the page from outside is tried with markup in it: the language name, the
// part of speech, the typed word, the word's own name, the extra information, the same-type words
// and the meanings.
TEST_F(PageWriterTest, TextFromTheLibraryAndTheUserIsEscaped) {
  FakeLanguage f(QStringLiteral("SPN"), QStringLiteral("<script>alert(1)</script>"));
  f.word->Set("extrainfo",
              Text("See <a href=\"javascript:evil()\">this</a> &amp; <b onclick=\"x\">that</b>"
                   " &#8592; <i>ok</i><hr size=1>"));
  f.word->Set("sametype", Obj(SameTypes({QStringLiteral("a\"><img src=x>")})));
  f.word->Set("relatedword", Obj(RelatedWords({{1, "<i>m</i>", "s", "s"}})));
  TPageWriter w(state_);
  w.SetLanguageName("Lang<1>");
  w.SetPartOfSpeechName("V&V");
  WriteLibraryPage(w, f, "a<b>\"c\"");
  const std::vector<std::string> lines = ReadLines(file_);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1], kHead +
                          "<title>Lang&lt;1&gt;: V&amp;V: a&lt;b&gt;&quot;c&quot;</title>"
                          "</head><body>");
  // The heading takes the word from the language object's nameW, while the title above uses the
  // text passed to SetWord. The two differ here so that each source is seen to be escaped.
  EXPECT_EQ(lines[2], "<h1>&lt;script&gt;alert(1)&lt;/script&gt;</h1>");
  // A refused opening tag becomes text, but its closing tag is judged by itself and stays, so the
  // line holds a lone </a> and </b>. References and plain tags such as <i> pass unchanged.
  EXPECT_THAT(lines, ::testing::Contains(
                         "See &lt;a href=&quot;javascript:evil()&quot;&gt;this</a> &amp; &lt;b "
                         "onclick=&quot;x&quot;&gt;that</b> &#8592; <i>ok</i><hr size=1>"));
  // The name is used twice, as link target and as link text, and is escaped in both, so its quote
  // can't end the href.
  EXPECT_THAT(lines,
              ::testing::Contains(
                  "<a href=\"a&quot;&gt;&lt;img src=x&gt;\">a&quot;&gt;&lt;img src=x&gt;</a>."));
  EXPECT_THAT(lines, ::testing::Contains(" <b>&lt;i&gt;m&lt;/i&gt;</b>: "));
}

// A tag passes unchanged only if its name and all its attributes are allowed; one refused
// attribute, as in <p style="x">, turns the whole tag into text. An ampersand stays when it begins
// a known reference, so &#x41; is kept, while &bogus and the one in AT&T become &amp;. Letter case
// is left alone, as <HR> shows.
TEST(SafeLibraryHtml, KeepsPlainFormattingOnly) {
  const std::vector<std::pair<QString, QString>> cases = {
      {"plain text", "plain text"},
      {"<hr size=1><HR><br/><b>x</b>", "<hr size=1><HR><br/><b>x</b>"},
      {"<table border=1 cellpadding=2><tr><td colspan=\"2\">x</td></tr></table>",
       "<table border=1 cellpadding=2><tr><td colspan=\"2\">x</td></tr></table>"},
      {"<a href=\"http://x.org/a?b=1\">l</a> <a href=\"help:12\">h</a>",
       "<a href=\"http://x.org/a?b=1\">l</a> <a href=\"help:12\">h</a>"},
      {"<a href=\"JavaScript:x()\">l</a>", "&lt;a href=&quot;JavaScript:x()&quot;&gt;l</a>"},
      {"<script>x</script>", "&lt;script&gt;x&lt;/script&gt;"},
      {"<img src=x onerror=y>", "&lt;img src=x onerror=y&gt;"},
      {"<p style=\"x\">", "&lt;p style=&quot;x&quot;&gt;"},
      {"<b title=\"a>b\">", "&lt;b title=&quot;a&gt;b&quot;&gt;"},
      {"AT&T &amp; &#8592; &#x41; &bogus", "AT&amp;T &amp; &#8592; &#x41; &amp;bogus"},
      {"a < b > c <", "a &lt; b &gt; c &lt;"},
      {"<!-- note -->", "&lt;!-- note --&gt;"},
  };
  for (const auto& [in, out] : cases)
    EXPECT_EQ(SafeLibraryHtml(in).toStdString(), out.toStdString()) << in.toStdString();
}

// Every link the program writes: a scheme hidden by references, control or
// blank characters is found; only the listed schemes pass.
TEST_F(PageWriterTest, LinksCarryOnlyListedSchemes) {
  // The scheme is judged after references are resolved: 115 is "s", 106 and hex 6A are "j", 58 is
  // the colon, and the semicolon may be missing. Leading zeros, tabs, control characters and
  // zero-width blanks don't hide it either, and a reference that can't be resolved is refused.
  for (const char* bad :
       {"javascript:x()", "java&#115;cript:x()", "javascript&colon;x()", "&#106;avascript:x()",
        "&#x6A;avascript:x()", "&#0000106avascript:x()", "jav&#x09;ascript:x()", "jav\tascript:x()",
        "\x01javascript:x()", " javascript:x()", "java\u200Bscript:x()", "vbscript:x",
        "data:text/html,x", "file:///etc/passwd", "jav&unknown;ascript:x()", "javascript&#58x()"}) {
    EXPECT_FALSE(IsSafeLink(QString::fromUtf8(bad))) << bad;
    // The same link inside a tag must cost the tag its working form, which ties the filter to the
    // link check.
    const QString tag = QStringLiteral("<a href=\"%1\">l</a>").arg(QString::fromUtf8(bad));
    EXPECT_FALSE(SafeLibraryHtml(tag).startsWith(QStringLiteral("<a "))) << bad;
  }
  // A link without a scheme is relative and passes. A colon after a slash, question mark or hash
  // does not end a scheme, so "a/b:c" and "?q=javascript:x" are allowed.
  for (const char* good :
       {"http://x.org/a?b=1", "HTTPS://x.org", "mailto:a@b.org", "help:2001", "tamlor:hablar",
        "hablar", "tener", "page.html#x", "a/b:c", "?q=javascript:x", "#javascript:x"})
    EXPECT_TRUE(IsSafeLink(QString::fromUtf8(good))) << good;

  // Synonyms and same-type words from the lookup files: a bad link is text.
  FakeLanguage f(QStringLiteral("SPN"), QStringLiteral("x"));
  f.word->Set(
      "relatedword",
      Obj(RelatedWords({{1, "", "javascript:alert(4)", "evil"}, {1, "", "hablar", "hablar"}})));
  f.word->Set("sametype", Obj(SameTypes({QStringLiteral("java&#115;cript:alert(5)")})));
  TPageWriter w(state_);
  WriteLibraryPage(w, f, "x");
  EXPECT_THAT(w.SynonymLines(), ElementsAre("evil,", "<a href=\"hablar\">hablar</a>"));
  // The reference in the name is shown letter by letter, not resolved: its ampersand becomes
  // &amp;, and no link is written round it.
  EXPECT_THAT(w.SameTypeLines(), ElementsAre("java&amp;#115;cript:alert(5)."));
}

// Add-on files: "<base>.index" of 12-byte keys with offset and length,
// "<base>.data" with the texts, and the catalogue "wordinfo.txt".
void WriteAddOn(const QString& folder) {
  QFile idx(folder + "notes.index"), dat(folder + "notes.data"), cat(folder + "wordinfo.txt");
  ASSERT_TRUE(idx.open(QIODevice::WriteOnly) && dat.open(QIODevice::WriteOnly) &&
              cat.open(QIODevice::WriteOnly));
  const std::string text = "first\t<second>";
  // The key is filled up with blanks to its fixed width, so "tener" is followed by seven of them.
  QByteArray rec(12, ' ');
  rec.replace(0, 5, "tener");
  // Offset and length follow the key as four bytes each, lowest byte first. The text has 14
  // characters, so the length is stored as 0E 00 00 00 and the record is 20 bytes long.
  for (uint32_t v : {0u, static_cast<uint32_t>(text.size())})
    for (int b = 0; b < 4; ++b) rec.append(static_cast<char>((v >> (8 * b)) & 0xFF));
  idx.write(rec);
  dat.write(text.c_str());
  // The language code is in small letters here, while the test asks for "SPN". The last field is
  // the title that heads the data in the result.
  cat.write("spn\tnotes;12;3\tx\tNotes\n");
}

TEST_F(PageWriterTest, AddOnDataOfTheVerb) {
  const QString folder = dir_.filePath("addon") + "/";
  QDir().mkpath(folder);
  WriteAddOn(folder);
  const QString saved = state_.folders.addOn;
  // The folder is changed only while the writer is being built. The lookups below still work after
  // it is put back, so the writer takes what it needs from this setting in its constructor.
  state_.folders.addOn = folder;
  TPageWriter w(state_);
  state_.folders.addOn = saved;
  // The title comes after the separator mark, and the tab inside the stored text becomes a line
  // break, which gives one list item for each part below.
  EXPECT_EQ(w.GetExtraData("SPN", "tener"), "#SEPARATOR#Notes\r\nfirst\r\n<second>");
  WriteLibraryPage(w, SpanishTener(), "tener");
  EXPECT_EQ(w.AddOnData(), "#SEPARATOR#Notes\r\nfirst\r\n<second>");
  EXPECT_THAT(w.AddOnDataLines(),
              ElementsAre("<span class=my>Notes</span>", "<ul>", "<li>first</li>",
                          "<li>&lt;second&gt;</li>", "</ul>"));
  // The index has a record for "tener" only, so with another word the earlier data must be gone as
  // soon as SetWord returns.
  w.SetWord("hablar", SpanishTener().AsVariant());
  EXPECT_TRUE(w.AddOnData().isEmpty());
}

TEST_F(PageWriterTest, SpanishTenerThroughTheCoreLibrary) {
  AutoObject root;
  OpenCoreLibrary(env_, &root);
  // A skip or failure inside OpenCoreLibrary leaves only that helper, so the empty root is the
  // sign to stop here as well.
  if (!root) return;
  const QString html = dir_.path() + "/";
  root.Put("htmldir", html.toStdU16String());
  const AutoObject spanish = root.Obj("Item", int32_t(0));
  ASSERT_EQ(spanish.Get("silcode").AsString(), u"SPA");
  AutoObject word;
  // Caught only to name the step that failed; FAIL then ends the test, so word is valid below.
  try {
    word = spanish.Obj("ActiveWord");
  } catch (const AutomationError& e) {
    FAIL() << "the core library gives no active word: " << e.what();
  }
  // Choosing the verb comes first, because pageexist, page and TenseNames are all read from this
  // word object afterwards.
  word.Put("Name", std::u16string(u"tener"));

  // What the word frame does with the verb.
  TPageWriter w(state_);
  w.SetLanguageName(QString::fromStdU16String(spanish.Get("Name").AsString()));
  w.SetPartOfSpeechName("Verb");
  w.rightToLeft = spanish.Get("isRTL").AsBool();
  w.SetWord("tener", Variant(spanish.get()));
  w.listsBuilt = false;
  ASSERT_TRUE(word.Get("pageexist").AsBool());
  w.pageMode = TPageWriter::kLibraryPage;
  w.AddCorePage(QString::fromStdU16String(word.Get("page").AsString()));
  w.WritePage(file_);
  std::vector<std::string> lines = ReadLines(file_);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "<html>");
  EXPECT_EQ(lines[1], kHead + "<title>Spanish: Verb: tener</title></head><body>");
  EXPECT_EQ(lines[2], "<h1>tener</h1>");
  std::string page;
  for (const std::string& l : lines) page += l + "\n";
  // Forms from several tenses, to show that the page is really filled. The future form is searched
  // with its entity, since the written file is pure ASCII.
  for (const char* form : {"tengo", "tienes", "tuve", "tendr&eacute;", "tenga"})
    EXPECT_NE(page.find(form), std::string::npos) << form;
  EXPECT_NE(page.find("<h2>Words inflected in the same way</h2>"), std::string::npos);
  EXPECT_EQ(lines.back(), "</body></html>");

  // The same verb as the tables of its inflection groups.
  const int groups = word.Obj("TenseNames").Get("Count").AsInt32();
  // With no groups the page would have no tables, and the searches below would fail without
  // showing why.
  ASSERT_GT(groups, 0);
  w.pageMode = TPageWriter::kTablePage;
  w.WriteTenses(1, groups + 2);
  w.WritePage(file_);
  lines = ReadLines(file_);
  page.clear();
  for (const std::string& l : lines) page += l + "\n";
  EXPECT_NE(page.find("<table width=100%><tr><td width=25% valign=top>"), std::string::npos);
  EXPECT_NE(page.find("tengo"), std::string::npos);
  EXPECT_FALSE(HasSections(lines));
  // Leaves a copy of the table page outside the temporary folder, which is deleted with the
  // fixture. The result is not used, so a copy that can't be made doesn't fail the test.
  QFile::copy(file_, TAMLOR_OUT_DIR "/../test-grabs/verb_tener_tables.html");
}

}  // namespace
}  // namespace tamlor
