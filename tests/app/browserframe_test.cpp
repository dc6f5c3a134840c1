/*
 * Drives the browser frame through direct calls and sent mouse events, and checks where links go,
 * what the viewer shows, and what reaches the clipboard or a printed file. The fixture replaces
 * the shell and help handlers, and Listen sets the frame's two link callbacks; all four append
 * tagged strings to one log, which TakeLog joins and empties, so a check compares a single string.
 * Pages are written to an html folder inside a temporary directory and then loaded with ShowFile.
 * The handlers and the printer setup belong to no frame object, so they are cleared after each
 * test.
 */
#include "ui/browserframe.h"

#include <QAction>
#include <QApplication>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include "tests/app/test_application.h"

#include "app/installfiles.h"
#include "app/pagewriter.h"
#include "app/settings.h"
#include "tests/app/pagewriter_fake.h"
#include "ui/helptopics.h"
#include "ui/shellopen.h"
#include "ui/texthelpers.h"

#include "tests/common/fontconfig_leaks.h"

namespace tamlor {
namespace {

using namespace tamlor::fakes;

// What the frame did with the links: "shell:<url>", "help:<n>",
// "tamlor:<sil>|<verb>", "link:<link>".
class BrowserFrameTest : public ::testing::Test {
 protected:
  // The application has to exist before a test builds widgets or uses the clipboard. Folder names
  // end in "/" because the tests form paths by plain joining, such as folders.html + "verb.html".
  void SetUp() override {
    EnsureApplication();
    ASSERT_TRUE(dir_.isValid());
    state_.folders.html = dir_.path() + "/html/";
    QDir().mkpath(state_.folders.html);
    SetShellOpenHandler([this](const QString& url) {
      log_.push_back("shell:" + url.toStdString());
      return true;
    });
    SetHelpHandler([this](int context) {
      log_.push_back("help:" + std::to_string(context));
      return true;
    });
  }
  // The handlers set above hold a pointer to this fixture, and the print test's setup refers to a
  // local variable. Left in place, they would outlive what they point to and could be called
  // during the next test.
  void TearDown() override {
    SetShellOpenHandler({});
    SetHelpHandler({});
    Tbrowserframe::SetPrinterSetup({});
  }

  // What the program gives its frames: the viewer kind and the help folder.
  TBrowserFrameSettings Settings(int browserType = 0) const {
    return {browserType, state_.folders.html + "help/"};
  }

  // Gives the frame callbacks that write to the fixture's log. The frame must not outlive the
  // fixture; the tests keep it as a local variable. Without this call only shell and help events
  // are logged.
  void Listen(Tbrowserframe& frame) {
    frame.OnLink = [this](Tbrowserframe*, const QString& link) {
      log_.push_back("link:" + link.toStdString());
    };
    frame.OnTamlorLink = [this](Tbrowserframe*, const QString& sil, const QString& verb) {
      log_.push_back("tamlor:" + sil.toStdString() + "|" + verb.toStdString());
    };
  }
  // Joins the events in the order they came, for example "shell:a" and "help:1" to
  // "shell:a;help:1", and starts a new log. An empty result means that nothing happened since the
  // last call, so each check sees the events of its own action.
  std::string TakeLog() {
    std::string s;
    for (const std::string& e : log_) s += (s.empty() ? "" : ";") + e;
    log_.clear();
    return s;
  }

  // Replaces a file of the same name and returns its full path. The bytes are written as given,
  // without line end translation, so tests supply CR LF themselves. The file is closed when f goes
  // out of scope, which makes the content ready for ShowFile. The check is an EXPECT because an
  // ASSERT cannot be used in a function that returns a value.
  QString WriteFile(const QString& name, const QByteArray& data) {
    const QString path = state_.folders.html + name;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
    return path;
  }

  // "verb.html" for Spanish "tener" (the library's page and its sections) and
  // for a language shown as tables, as the word frame writes them.
  QString WriteTenerPage() {
    InstallHtmlFiles(state_.folders.html);
    WriteStyleSheet(state_.settings, state_.folders.html);
    FakeLanguage f = SpanishTener();
    TPageWriter w(state_);
    w.SetLanguageName("Spanish");
    w.SetPartOfSpeechName("Verb");
    w.SetWord("tener", f.AsVariant());
    w.pageMode = TPageWriter::kLibraryPage;
    w.AddCorePage(TenerTemplatePage());
    w.WritePage(state_.folders.html + "verb.html");
    return state_.folders.html + "verb.html";
  }
  // Writes to the same "verb.html" as WriteTenerPage, so the later of the two calls decides what
  // the file holds. The shared path lets one frame show both kinds of page in turn.
  QString WriteTablePage() {
    InstallHtmlFiles(state_.folders.html);
    WriteStyleSheet(state_.settings, state_.folders.html);
    FakeLanguage f = TableLanguage();
    TPageWriter w(state_);
    w.SetLanguageName("Finnish");
    w.SetPartOfSpeechName("Verb");
    w.SetWord("olla", f.AsVariant());
    w.pageMode = TPageWriter::kTablePage;
    w.WriteTenses(1, 6);
    w.WritePage(state_.folders.html + "verb.html");
    return state_.folders.html + "verb.html";
  }

  // A left click on the middle of the first occurrence of text in the viewer.
  static bool ClickOn(THtmlViewer* viewer, const QString& text) {
    // The search starts at the top of the document. Text that is not there gives a null cursor and
    // false, which callers turn into a test failure with ASSERT_TRUE.
    const QTextCursor c = viewer->document()->find(text);
    if (c.isNull()) return false;
    QTextCursor mid(viewer->document());
    // Half way between the ends lies well inside the word: a match from 10 to 18 gives position
    // 14. A click at an edge could land on the neighbouring text instead of the link.
    mid.setPosition((c.selectionStart() + c.selectionEnd()) / 2);
    const QPoint at = viewer->cursorRect(mid).center();
    // cursorRect gives viewport coordinates, so the events go to the viewport and not to the
    // viewer widget around it.
    QWidget* target = viewer->viewport();
    const QPointF local(at);
    const QPointF global(target->mapToGlobal(at));
    // The fifth argument is the state of all buttons after the event. The left button is therefore
    // down in the press and no button is down in the release.
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // sendEvent returns after the event was handled, so a caller can read the log right after the
    // click without running the event loop.
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    return true;
  }

  // Counts the text fragments formatted as anchors, not the tags of the page. Neighbouring links
  // with different targets have different formats and count separately; a link whose text changed
  // its format half way would count once for each piece.
  static int CountLinks(QTextDocument* doc) {
    int links = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isAnchor()) ++links;
    return links;
  }

  // Handed to OpenCoreLibrary by the tests that load the real library.
  ScopedEnv env_;
  QTemporaryDir dir_;
  TProgramState state_;
  std::vector<std::string> log_;
};

TEST_F(BrowserFrameTest, ViewerLinksAreRouted) {
  Tbrowserframe frame(Settings());
  Listen(frame);
  // An empty expected string means that the link is dropped without an event. Schemes match in any
  // case, so "HELP:12" gives "help:12". A tamlor link is split at its braces: "{spa}tener" gives
  // "spa|tener", no braces give an empty language, and a missing verb or closing brace gives
  // nothing. Other links are decoded: "%C3%AD" becomes one accented letter and "+" a space, while
  // the lone "%" of "100%" stays.
  const std::vector<std::pair<QString, std::string>> cases = {
      {"http://example.org/", "shell:http://example.org/"},
      {"Https://example.org/x", "shell:Https://example.org/x"},
      {"mailto:someone@example.org", "shell:mailto:someone@example.org"},
      {"FTP://example.org/f", ""},  // only web and mail addresses go out
      {"telnet://example.org", ""},
      {"HELP:12", "help:12"},
      {"help:2001", "help:2001"},
      {"Help:twelve", ""},
      {"TAMLOR:{spa}tener", "tamlor:spa|tener"},
      {"tamlor:gehen", "tamlor:|gehen"},
      {"TAMLOR:{DEU}", ""},
      {"TAMLOR:{DEU", ""},
      {"tener", "link:tener"},
      {"ten%C3%ADa+algo",
       "link:ten\xC3\xAD"
       "a algo"},
      {"100%", "link:100%"},
      {"?verb=gehen", "link:?verb=gehen"},  // queries are not translated here
  };
  for (const auto& [link, expected] : cases) {
    frame.BrowserHotSpotClick(link);
    EXPECT_EQ(TakeLog(), expected) << link.toStdString();
  }
}

TEST_F(BrowserFrameTest, WebNavigationsAreRouted) {
  Tbrowserframe frame(Settings());
  Listen(frame);
  const QString page = WriteFile("verb.html", "<html><body>x</body></html>\r\n");
  // The page has to be shown before the navigations are tried, because the cases depend on it: an
  // anchor of this page is followed, and a name in its folder becomes a word link.
  frame.ShowFile(page);
  const QByteArray pageUrl = QUrl::fromLocalFile(page).toEncoded();
  const QByteArray folderUrl = QUrl::fromLocalFile(state_.folders.html).toEncoded();
  // cancelled is the expected result of BeforeNavigate: true when the frame stops the viewer from
  // following the address.
  struct Case {
    QByteArray url;
    bool cancelled;
    std::string event;
  };
  // A file inside the page's folder is reported by its name relative to that folder, so folderUrl
  // + "tener" gives "tener", while a file elsewhere keeps its full path. A language code from a
  // query comes out in capitals, "spa" as "SPA"; the code in a tamlor address keeps its case.
  const std::vector<Case> cases = {
      {pageUrl, false, ""},                       // the page itself
      {pageUrl + "#top", false, ""},              // an anchor of the page
      {folderUrl + "tener", true, "link:tener"},  // a relative link
      {folderUrl + "ten%C3%ADa", true,
       "link:ten\xC3\xAD"
       "a"},
      {pageUrl + "?silcode=spa&verb=tener", true, "tamlor:SPA|tener"},
      {pageUrl + "?verb=gehen", true, "tamlor:|gehen"},
      {pageUrl + "?other=1", false, ""},  // neither name: followed
      {"http://example.org/a", true, "shell:http://example.org/a"},
      {"help:12", true, "help:12"},
      {"tamlor:%7Bspa%7Dtener", true, "tamlor:spa|tener"},
      {"file:///elsewhere/x.html", true, "link:/elsewhere/x.html"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(frame.BeforeNavigate(c.url), c.cancelled) << c.url.toStdString();
    // Lets work that was queued during the navigation run before the log is read, so that a late
    // event is not counted for the next case.
    QCoreApplication::processEvents();
    EXPECT_EQ(TakeLog(), c.event) << c.url.toStdString();
  }
  // Names other than silcode and verb are ignored. With no verb the result ends after the braces,
  // and text without a query comes back unchanged.
  EXPECT_EQ(Tbrowserframe::QueryToTamlorLink("?silcode=deu&verb=gehen&x=1"), "tamlor:{DEU}gehen");
  EXPECT_EQ(Tbrowserframe::QueryToTamlorLink("?silcode=deu"), "tamlor:{DEU}");
  EXPECT_EQ(Tbrowserframe::QueryToTamlorLink("plain"), "plain");
}

TEST_F(BrowserFrameTest, HelpLinksOpenTheShippedPages) {
  // With no handler set, a help link opens a page of the help folder through the shell handler,
  // which is what this test observes in the log.
  SetHelpHandler({});
  Tbrowserframe frame(Settings());
  frame.ProcessLink("HELP:12");
  frame.ProcessLink("help:2001");
  frame.ProcessLink("help:999");  // unknown: the contents
  const QString help = state_.folders.html + "help/";
  EXPECT_EQ(
      TakeLog(),
      "shell:" + QUrl::fromLocalFile(help + "conjugationpage.html").toString().toStdString() +
          ";shell:" + QUrl::fromLocalFile(help + "filterlanguages.html").toString().toStdString() +
          ";shell:" + QUrl::fromLocalFile(help + "index.html").toString().toStdString());
  // The test itself never installs the help files, so a readable page here shows that the frame
  // put them into the folder it was given.
  QFile page(help + "conjugationpage.html");
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  EXPECT_TRUE(page.readAll().contains("Copy in PMWiki format"));
  EXPECT_EQ(HelpTopicPage(2001), "filterlanguages.html");
  // The lookup gives an empty name for an unknown context. Falling back to the index page, as seen
  // for 999 above, is done by the link handling and not by the lookup.
  EXPECT_EQ(HelpTopicPage(7), "");
}

// Every help context has its page; the search page lists the pages that hold
// every word asked for.
TEST_F(BrowserFrameTest, HelpTopicsAndSearch) {
  const QString help = state_.folders.html + "help/";
  ASSERT_TRUE(InstallHelpFiles(help));
  for (int context : {1, 2, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 2001}) {
    // This must stop the test on an empty name: help + "" is the folder itself, which exists, so
    // the next check would pass without a page.
    ASSERT_FALSE(HelpTopicPage(context).isEmpty()) << context;
    EXPECT_TRUE(QFile::exists(help + HelpTopicPage(context))) << context;
  }
  QFile filter(help + "filterlanguages.html");
  ASSERT_TRUE(filter.open(QIODevice::ReadOnly));
  const QByteArray text = filter.readAll();
  EXPECT_FALSE(text.contains("family box"));
  EXPECT_TRUE(text.contains("Languages with verb conjugation"));

  // The search text is split at blanks and joined again with single ones for the heading, so the
  // extra spaces here disappear while the capitals of "FORM" stay.
  const QString found = WriteHelpSearchPage(help, "  inflected   FORM ");
  ASSERT_EQ(found, help + "search.html");
  QFile page(found);
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QString result = QString::fromUtf8(page.readAll());
  EXPECT_TRUE(result.contains("<h1>Search: inflected FORM</h1>"));
  EXPECT_TRUE(result.contains("<a href=\"reverselookup.html\">Finding the verb of a form</a>"));
  EXPECT_FALSE(result.contains("tabs.html\">")) << result.toStdString();
  // Angle brackets typed by the user have to appear as text, so the page must hold them as
  // entities even when nothing was found.
  QFile none(WriteHelpSearchPage(help, "<xyzzy>"));
  ASSERT_TRUE(none.open(QIODevice::ReadOnly));
  const QByteArray nothing = none.readAll();
  EXPECT_TRUE(nothing.contains("No help page holds these words"));
  EXPECT_TRUE(nothing.contains("&lt;xyzzy&gt;"));
}

TEST_F(BrowserFrameTest, ViewerKindAndToolBar) {
  for (int type : {0, 1, 2, 7}) {
    Tbrowserframe frame(Settings(type));
    // Type 1 alone asks for the web viewer, and it gets the HTML viewer when the web one is not
    // available. The other values, including the 7 that names no kind, give the HTML viewer.
    // HtmlViewer() is null exactly when the web viewer is in use, so callers have to check it.
    const bool web = type == 1 && Tbrowserframe::WebBrowserAvailable();
    EXPECT_EQ(frame.ViewerKind(), web ? Tbrowserframe::kWebBrowser : Tbrowserframe::kHtmlViewer)
        << type;
    EXPECT_EQ(frame.HtmlViewer() != nullptr, !web);
    EXPECT_FALSE(frame.btnBack->isVisible());
    EXPECT_FALSE(frame.btnForward->isVisible());
    EXPECT_EQ(frame.btnWikiCopy->toolTip(), "Copy in PMWiki format");
    EXPECT_EQ(frame.btnRefresh->toolTip(), "Refresh content");
  }
}

TEST_F(BrowserFrameTest, ShowsTheTenerPageAndFollowsClicks) {
  const QString file = WriteTenerPage();
  Tbrowserframe frame(Settings());
  Listen(frame);
  // The size is fixed and the frame shown before loading, so that the text has a real layout:
  // ClickOn needs it to find positions, and the grabs below need it to draw.
  frame.resize(900, 700);
  frame.show();
  frame.ShowFile(file);
  EXPECT_EQ(frame.PageFile(), file);
  EXPECT_EQ(frame.PageFolder(), state_.folders.html);
  THtmlViewer* viewer = frame.HtmlViewer();
  ASSERT_NE(viewer, nullptr);
  const QString text = viewer->document()->toPlainText();
  EXPECT_TRUE(text.contains("tengo"));
  EXPECT_TRUE(text.contains(QStringLiteral("Pret\u00e9rito indefinido")));
  EXPECT_TRUE(text.contains("Words inflected in the same way"));
  EXPECT_EQ(CountLinks(viewer->document()), 7);  // 4 same-type words, 2 synonyms, 1 antonym
  QCoreApplication::processEvents();

  // The pictures are kept next to the build output for looking at. The test compares them with
  // nothing; it checks that the grab is not null and that saving works.
  const QString grabs = QStringLiteral(TAMLOR_OUT_DIR "/../test-grabs/");
  QDir().mkpath(grabs);
  const QImage shot = frame.grab().toImage();
  EXPECT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(grabs + "verb_page_tener.png"));

  // TakeLog empties the log, so each comparison also shows that one click raised one event and no
  // more.
  ASSERT_TRUE(ClickOn(viewer, "mantener"));
  EXPECT_EQ(TakeLog(), "link:mantener");
  ASSERT_TRUE(ClickOn(viewer, "carecer"));
  EXPECT_EQ(TakeLog(), "link:carecer");

  // The viewer pointer taken above is used again after this call, so the frame has to keep the
  // same viewer object when it loads another page.
  frame.ShowFile(WriteTablePage());
  QCoreApplication::processEvents();
  EXPECT_TRUE(viewer->document()->toPlainText().contains(QStringLiteral("etk\u00f6 ole")));
  EXPECT_TRUE(frame.grab().toImage().save(grabs + "verb_page_tables.png"));

  TPageWriter w(state_);
  // Overwrites the table page at the same path. The link under "filter language" leads to help
  // context 2001, the page on filtering languages.
  w.WriteNoInflectionsPage(file);
  frame.ShowFile(file);
  ASSERT_TRUE(ClickOn(viewer, "filter language"));
  EXPECT_EQ(TakeLog(), "help:2001");
}

TEST_F(BrowserFrameTest, OnlyTheFirstHundredLinkLinesStayLinks) {
  QByteArray page = "<html><body><p>\r\n";
  // Each link gets a line of its own because the limit counts lines that hold links. There are 150
  // of them, 50 more than may stay.
  for (int i = 0; i < 150; ++i)
    page += "<a href=\"w" + QByteArray::number(i) + "\">w" + QByteArray::number(i) + "</a>, \r\n";
  page += "</p></body></html>\r\n";
  Tbrowserframe frame(Settings());
  frame.ShowFile(WriteFile("verb.html", page));
  EXPECT_EQ(CountLinks(frame.HtmlViewer()->document()), 100);
  EXPECT_TRUE(frame.HtmlViewer()->document()->toPlainText().contains("w149, "));

  const QStringList lines = Tbrowserframe::LimitLinkLines(QString::fromLatin1(page).split("\r\n"));
  EXPECT_EQ(lines[100], "<a href=\"w99\">w99</a>, ");
  EXPECT_EQ(lines[101], "w100, ");
  EXPECT_EQ(lines[150], "w149, ");
  EXPECT_EQ(lines[151], "</p></body></html>");
}

TEST(MirrorRightToLeftTables, ReversesTheCellsOfRightToLeftRowsOnly) {
  // Whole cells change places, tags included, while the tags around them stay where they are. A
  // cell without an end tag reaches to the next cell or the end of its row, so "<td>3<td>4"
  // becomes "<td>4<td>3". In the nested case the cell with "1" moves behind "<td>2" together with
  // its inner table, whose own "x" and "y" are swapped as well.
  const struct {
    const char* page;
    const char* shown;
  } cases[] = {
      // A table's own dir; a left-to-right table beside it stays.
      {"<table dir=rtl><caption>c</caption><tr><td>a</td><td>b</td></tr></table>"
       "<table><tr><td>a</td><td>b</td></tr></table>",
       "<table dir=rtl><caption>c</caption><tr><td>b</td><td>a</td></tr></table>"
       "<table><tr><td>a</td><td>b</td></tr></table>"},
      // The page's direction; a nested table keeps its place in its cell and
      // is mirrored itself; end tags left out; dir=ltr holds.
      {"<html  dir=rtl><body><table width=100%><tr><td>1<table><tr><th>x<th>y</table>"
       "<td>2</tr><tr><td>3<td>4</table><table dir=\"ltr\"><tr><td>a<td>b</table></body></html>",
       "<html  dir=rtl><body><table width=100%><tr><td>2<td>1<table><tr><th>y<th>x</table>"
       "</tr><tr><td>4<td>3</table><table dir=\"ltr\"><tr><td>a<td>b</table></body></html>"},
      // Comments and text with "<" pass as they are; a page without tables is unchanged.
      {"<p dir=rtl>a < b<!-- <table dir=rtl><tr><td>1<td>2 --></p>",
       "<p dir=rtl>a < b<!-- <table dir=rtl><tr><td>1<td>2 --></p>"},
      // A row's own dir holds inside a table of the other direction.
      {"<table><tr dir=\"rtl\"><td>a<td>b</tr><tr><td>c<td>d</tr></table>"
       "<table dir=rtl><tr dir=ltr><td>e<td>f</tr></table>",
       "<table><tr dir=\"rtl\"><td>b<td>a</tr><tr><td>c<td>d</tr></table>"
       "<table dir=rtl><tr dir=ltr><td>e<td>f</tr></table>"},
      // A page cut short inside a row still gives its cells back.
      {"<table dir=rtl><tr><td>1<td>2", "<table dir=rtl><tr><td>2<td>1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Tbrowserframe::MirrorRightToLeftTables(QString::fromLatin1(c.page)).toStdString(),
              c.shown)
        << c.page;
  }
}

TEST_F(BrowserFrameTest, TheViewerShowsRightToLeftTablesRightToLeft) {
  Tbrowserframe frame(Settings());
  frame.resize(600, 300);
  frame.show();
  frame.ShowFile(
      WriteFile("verb.html",
                "<html  dir=rtl><body><table width=100%><tr><td>first</td><td>second</td>"
                "</tr></table></body></html>\r\n"));
  QTextDocument* doc = frame.HtmlViewer()->document();
  // Gives the horizontal place of a word in the viewer. A missing word is reported here, since its
  // null cursor would give a meaningless position.
  const auto x = [&](const char* word) {
    const QTextCursor found = doc->find(QString::fromLatin1(word));
    EXPECT_FALSE(found.isNull()) << word;
    return frame.HtmlViewer()->cursorRect(found).x();
  };
  // A larger x lies further right: the first cell in the source has to stand to the right of the
  // second, as a reader of a right-to-left table expects.
  EXPECT_GT(x("first"), x("second"));
}

TEST_F(BrowserFrameTest, WikiCopyPutsWikiTextOnTheClipboard) {
  Tbrowserframe frame(Settings());
  frame.ShowFile(WriteFile("verb.html",
                           "<html><body><h2>Present</h2>\r\n"
                           "<table><tr><td>olen</td><td><b>olet</b></td></tr>"
                           "<tr><td>on</td><td>olemme<br>olette</td></tr></table>\r\n"
                           "</body></html>\r\n"));
  // The wiki copy works on the selection, so without this line there would be nothing to convert.
  frame.HtmlViewer()->selectAll();
  frame.btnWikiCopy->trigger();
  const QString wiki = QApplication::clipboard()->text();
  // A row's first cell starts with "(:cellnr:)" and the following ones with "(:cell:)". A line
  // break inside a cell becomes two backslashes and CR LF, which keeps "olemme" and "olette" in
  // one cell.
  EXPECT_THAT(wiki.toStdString(),
              ::testing::HasSubstr("(:table border=1 cellpadding=5 cellspacing=0:)\r\n"));
  // The viewer copies bold as a styled span: the words stay, the bold goes.
  EXPECT_THAT(wiki.toStdString(), ::testing::HasSubstr("(:cellnr:) olen\r\n(:cell:) olet\r\n"));
  EXPECT_THAT(wiki.toStdString(),
              ::testing::HasSubstr("(:cellnr:) on\r\n(:cell:) olemme\\\\\r\nolette"));
  EXPECT_THAT(wiki.toStdString(), ::testing::HasSubstr("(:tableend:)"));
  // The wiki text has to be alone on the clipboard. If the HTML stayed beside it, a program that
  // prefers HTML would paste the formatted table instead.
  EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasHtml());

  // A plain copy keeps the page's HTML.
  frame.HtmlViewer()->selectAll();
  frame.btnCopy->trigger();
  EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasHtml());

  // Only the part between the fragment markers is converted.
  EXPECT_EQ(
      Tbrowserframe::HtmlToWikiText(
          "<h1>x</h1><!--StartFragment--><p>a <b>b\xC3\xA1</b></p><!--EndFragment--><h1>y</h1>"),
      QStringLiteral("a'''b\u00e1'''\r\n"));
  // Nothing on the clipboard as HTML: the wiki copy leaves the plain copy.
  QApplication::clipboard()->setText("plain");
  // This frame shows no page and so has nothing to copy. The text put on the clipboard before must
  // survive the command.
  Tbrowserframe empty(Settings());
  empty.btnWikiCopy->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "plain");
}

TEST_F(BrowserFrameTest, PrintRefreshAndPreview) {
  const QString pdf = dir_.filePath("page.pdf");
  // Runs on the printer before the output is made and sends it to a file, so the test needs no
  // printer. The lambda refers to the local pdf, which is why TearDown has to drop it.
  Tbrowserframe::SetPrinterSetup([&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
  });
  Tbrowserframe frame(Settings());
  const QString file = WriteFile("verb.html", "<html><body><p>first</p></body></html>\r\n");
  frame.ShowFile(file);
  // The preview shows the page in its own dialog and prints nothing.
  bool shown = false;
  // Queued before the preview is opened, because the trigger below does not return until the
  // dialog is closed. The timer fires while the dialog runs, notes that it is visible and closes
  // it. If there is no dialog, shown stays false and the check after the trigger fails.
  QTimer::singleShot(0, &frame, [&] {
    if (QWidget* preview = frame.PreviewDialog()) {
      shown = preview->isVisible();
      preview->close();
    }
  });
  frame.btnPreview->trigger();
  EXPECT_TRUE(shown);
  EXPECT_FALSE(QFile::exists(pdf));
  // The file was absent after the preview, so the one read next can only come from this print
  // command. "%PDF" is the signature at the start of a PDF file.
  frame.btnPrint->trigger();
  QFile out(pdf);
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  EXPECT_TRUE(out.read(4) == "%PDF");

  // Changing the file alone leaves the old text in the viewer; the refresh command has to read the
  // file again.
  WriteFile("verb.html", "<html><body><p>second</p></body></html>\r\n");
  EXPECT_TRUE(frame.HtmlViewer()->document()->toPlainText().contains("first"));
  frame.btnRefresh->trigger();
  EXPECT_TRUE(frame.HtmlViewer()->document()->toPlainText().contains("second"));
}

TEST_F(BrowserFrameTest, ShowsTenerFromTheCoreLibrary) {
  AutoObject root;
  OpenCoreLibrary(env_, &root);
  // With no core library to open, root stays empty and there is nothing to check.
  if (!root) return;
  root.Put("htmldir", state_.folders.html.toStdU16String());
  const AutoObject spanish = root.Obj("Item", int32_t(0));
  AutoObject word;
  // Turns an automation error into a test failure that carries the library's own message.
  try {
    word = spanish.Obj("ActiveWord");
  } catch (const AutomationError& e) {
    FAIL() << "the core library gives no active word: " << e.what();
  }
  // The name has to be set before "page" is read below, since the page is made for the word that
  // is active at that moment.
  word.Put("Name", std::u16string(u"tener"));
  InstallHtmlFiles(state_.folders.html);
  WriteStyleSheet(state_.settings, state_.folders.html);
  TPageWriter w(state_);
  w.SetLanguageName("Spanish");
  w.SetPartOfSpeechName("Verb");
  w.SetWord("tener", Variant(spanish.get()));
  w.pageMode = TPageWriter::kLibraryPage;
  w.AddCorePage(QString::fromStdU16String(word.Get("page").AsString()));
  w.WritePage(state_.folders.html + "verb.html");

  Tbrowserframe frame(Settings());
  Listen(frame);
  frame.resize(900, 900);
  frame.show();
  frame.ShowFile(state_.folders.html + "verb.html");
  QCoreApplication::processEvents();
  const QString text = frame.HtmlViewer()->document()->toPlainText();
  EXPECT_TRUE(text.contains("tengo"));
  EXPECT_TRUE(text.contains("tuvieron"));
  const QString grabs = QStringLiteral(TAMLOR_OUT_DIR "/../test-grabs/");
  QDir().mkpath(grabs);
  EXPECT_TRUE(frame.grab().toImage().save(grabs + "verb_page_tener_core.png"));
  QScrollBar* bar = frame.HtmlViewer()->verticalScrollBar();
  // The page is longer than the window, so a second picture is taken at the end of the scroll
  // range.
  bar->setValue(bar->maximum());
  EXPECT_TRUE(frame.grab().toImage().save(grabs + "verb_page_tener_core_end.png"));
  // A same-type word of the page conjugates on a click.
  const QTextCursor c = frame.HtmlViewer()->document()->find("contener");
  // The click is tried only when the word is on the page; its absence is not counted as a failure
  // here.
  if (!c.isNull()) {
    ASSERT_TRUE(ClickOn(frame.HtmlViewer(), "contener"));
    EXPECT_EQ(TakeLog(), "link:contener");
  }
}

TEST_F(BrowserFrameTest, ShowsTheSpanishDescriptionPageWithItsPictures) {
  AutoObject root;
  OpenCoreLibrary(env_, &root);
  if (!root) return;
  // The library writes its pictures to this folder, so it has to be set before the HTML is asked
  // for. The page is later written to the same folder, which lets its relative picture names be
  // found.
  root.Put("htmldir", state_.folders.html.toStdU16String());
  const QString page =
      QString::fromStdU16String(root.Obj("Item", int32_t(0)).Get("HTML").AsString());
  // The library gives a fragment that starts with a heading, not a whole page. That is why a head
  // with the style sheet and a body are put around it before it is written.
  ASSERT_TRUE(page.startsWith("<h3>Description</h3>"));
  InstallHtmlFiles(state_.folders.html);
  WriteStyleSheet(state_.settings, state_.folders.html);
  // Pages are written as ASCII with character entities, as the page writer does.
  const QByteArray head =
      "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
      "<link rel=\"stylesheet\" href=\"style.css\"></head><body>";
  WriteFile("language.html",
            head + QByteArray::fromStdString(WideToHtmlAscii(page)) + "</body></html>\r\n");

  Tbrowserframe frame(Settings());
  frame.resize(700, 1000);
  frame.show();
  frame.ShowFile(state_.folders.html + "language.html");
  QCoreApplication::processEvents();
  QTextDocument* document = frame.HtmlViewer()->document();
  EXPECT_TRUE(document->toPlainText().contains(QString::fromUtf8("Spanish (español")));
  // The pictures the library wrote beside the page are shown.
  for (const char* picture : {"map01.gif", "1_01.gif", "1_02.jpg"}) {
    // The document may hold a loaded picture as a QImage or as a QPixmap, so the check fails only
    // when both conversions give a null picture.
    const QVariant image = document->resource(QTextDocument::ImageResource, QUrl(picture));
    EXPECT_FALSE(image.value<QImage>().isNull() && image.value<QPixmap>().isNull()) << picture;
  }
  const QString grabs = QStringLiteral(TAMLOR_OUT_DIR "/../test-grabs/");
  QDir().mkpath(grabs);
  EXPECT_TRUE(frame.grab().toImage().save(grabs + "language_page_spanish.png"));
}
}  // namespace
}  // namespace tamlor
