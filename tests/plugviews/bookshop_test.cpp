// The LanguageBooks view against a loopback mock of the book service: the
// requests it makes, how many pages it fetches, and the page it writes.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <pugixml.hpp>

#include "plugins/bookshop/bookframe.h"
#include "plugins/framework/downloads.h"
#include "tests/app/test_application.h"
#include "tests/plugviews/loopback.h"
#include "ui/browserframe.h"

namespace tamlor::amazon {
namespace {

// One reply of the mock service: `items` Item elements numbered from `first`.
QByteArray Reply(int totalResults, const char* totalPages, int first, int items) {
  // The totals are independent of the number of items, so a test can let the service contradict
  // itself. The page count is text, which allows values that are not numbers.
  QByteArray xml =
      "<?xml version=\"1.0\"?><ItemSearchResponse><OperationRequest/><Items>"
      "<Request><IsValid>True</IsValid></Request><TotalResults>" +
      QByteArray::number(totalResults) + "</TotalResults><TotalPages>" + totalPages +
      "</TotalPages>";
  for (int i = first; i < first + items; ++i) {
    // Odd numbers get a cover and even ones do not. The review holds escaped HTML, so after XML
    // parsing it still has bold tags for the view to remove.
    const QByteArray n = QByteArray::number(i);
    xml += "<Item><DetailPageURL>http://shop.test/book" + n + "</DetailPageURL>" +
           (i % 2 ? "<SmallImage><URL>http://shop.test/cover" + n + ".jpg</URL></SmallImage>"
                  : QByteArray()) +
           "<ItemAttributes><Author>Author " + n + "</Author><Title>Title " + n +
           "</Title><Publisher>Pub</Publisher><PublicationDate>2001</PublicationDate><ISBN>isbn" +
           n +
           "</ISBN></ItemAttributes><EditorialReviews><EditorialReview><Content>Review &lt;b&gt;" +
           n + "&lt;/b&gt;</Content></EditorialReview></EditorialReviews></Item>";
  }
  return xml + "</Items></ItemSearchResponse>";
}

class BookShopView : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    // The settings must point at the mock before the view is built from them below.
    settings.endpoint = server.Root();
    settings.siteName = QStringLiteral("Test Shop");
    frame = std::make_unique<TMediaFrame>(nullptr, settings,
                                          dir.filePath(QStringLiteral("html/amazon.html")));
  }

  // Shows the tab for a language and waits for the page.
  QString Search(const std::u16string& sil, const std::u16string& name) {
    // Drives the view as the host would: a language change, then the selection of the tab. Within
    // a test, each call needs another language than the one before, as the view keeps its page
    // when the language is unchanged.
    frame->DoLanguageChange(nullptr, "", "", sil, u"verb", name);
    frame->DoSelectTab(nullptr);
    // Replies arrive through the event loop, so it has to turn until the search is over; only then
    // is the page file complete.
    EXPECT_TRUE(RunUntil([&] { return !frame->Searching(); }));
    QFile f(frame->PageFile());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
  }
  // The result pages asked for; each is asked twice, by the probe and the transfer.
  std::vector<int> PagesAsked() const {
    std::vector<int> pages;
    const std::vector<QByteArray> gets = server.Gets();
    // Steps through the requests in pairs. With an odd number the last one is compared with an
    // empty array and fails, so a probe without its transfer is noticed.
    for (size_t i = 0; i < gets.size(); i += 2) {
      EXPECT_EQ(i + 1 < gets.size() ? gets[i + 1] : QByteArray(), gets[i]);
      const QByteArray& target = gets[i];
      // A request without ItemPage would show up as page 0.
      pages.push_back(QUrlQuery(QUrl(QString::fromLatin1(target)).query())
                          .queryItemValue(QStringLiteral("ItemPage"))
                          .toInt());
    }
    return pages;
  }

  // Announces 7 results but sends 10 items, so the default also checks that the total limits the
  // rows. Declared before the server, whose handler uses it, and thus destroyed after it.
  std::function<QByteArray(int page)> reply = [](int) { return Reply(7, "1", 1, 10); };
  testing::LoopbackHttp server{[this](const QByteArray& target) {
    const QUrlQuery q(QUrl(QString::fromLatin1(target)).query());
    // The function is looked up at each request, so a test may replace it between two searches.
    return reply(q.queryItemValue(QStringLiteral("ItemPage")).toInt());
  }};
  QTemporaryDir dir;
  TBookShopSettings settings;
  // As the last member it is destroyed first, while the settings, the folder and the server still
  // exist.
  std::unique_ptr<TMediaFrame> frame;
};

TEST_F(BookShopView, SevenResultsGiveSevenRowsFromOneRequestPair) {
  const QString page = Search(u"fin", u"Finnish");
  EXPECT_EQ(PagesAsked(), std::vector<int>{1});
  const QUrlQuery q(QUrl(QString::fromLatin1(server.Gets()[0])).query());
  EXPECT_EQ(QUrl(QString::fromLatin1(server.Gets()[0])).path(), QStringLiteral("/onca/xml"));
  EXPECT_EQ(q.queryItemValue(QStringLiteral("Keywords"), QUrl::FullyDecoded),
            QStringLiteral("Finnish grammar"));
  EXPECT_EQ(q.queryItemValue(QStringLiteral("SubscriptionId")), settings.subscriptionKey);
  EXPECT_EQ(q.queryItemValue(QStringLiteral("AssociateTag")), QStringLiteral("tamlor-20"));
  EXPECT_EQ(q.queryItemValue(QStringLiteral("Operation")), QStringLiteral("ItemSearch"));

  const QStringList lines = page.split(QStringLiteral("\r\n"));
  EXPECT_TRUE(lines[0].contains(QStringLiteral("<title>Finnish</title>")));
  EXPECT_EQ(lines[1], QStringLiteral("<H1>Books at Amazon</H1>"));
  EXPECT_EQ(lines[3], QStringLiteral("<table border=\"0\">"));
  for (int i = 1; i <= 7; ++i)
    EXPECT_TRUE(lines[3 + i].startsWith(
        QStringLiteral("<tr><td valign=\"top\"><p class=\"mini\">[%1/7]").arg(i)))
        << lines[3 + i].toStdString();
  EXPECT_EQ(lines[11], QStringLiteral("</table>"));
  EXPECT_EQ(lines[12], QStringLiteral("</body></html>"));
  // Odd books have a cover, even ones only the numbers; the review is plain text.
  EXPECT_TRUE(lines[4].contains(
      QStringLiteral("[1/7]<br><a href=\"http://shop.test/book1\"><img border=\"0\" "
                     "src=\"http://shop.test/cover1.jpg\"></a></p>")));
  // Book 2 has no SmallImage, so its cell ends right after the number.
  EXPECT_TRUE(lines[5].contains(QStringLiteral("[2/7]</p>")));
  EXPECT_TRUE(lines[4].contains(QStringLiteral(">Review 1</span>"))) << lines[4].toStdString();
  // The downloaded reply is kept beside the page under this name and must be gone after the
  // search.
  EXPECT_FALSE(QFile::exists(frame->PageFile() + QStringLiteral(".xml")));

  // The same language again keeps the page; only a new language searches again.
  frame->DoSelectTab(nullptr);
  // A different verb alone does not count as a new language.
  frame->DoLanguageChange(nullptr, "", "", u"fin", u"other verb", u"Finnish");
  frame->DoSelectTab(nullptr);
  EXPECT_EQ(server.Gets().size(), 2u);
  Search(u"swe", u"Swedish");
  Search(u"fin", u"Finnish");
  // Two requests so far, two for Swedish and two for Finnish again: only the page of the current
  // language is kept, so going back costs a new search.
  EXPECT_EQ(server.Gets().size(), 6u);
}

TEST_F(BookShopView, StopsAtTwentyFiveRowsAndAtARepliesWithoutItems) {
  // Page 3 carries the items 21 to 30, so the numbering runs on over the pages.
  reply = [](int page) { return Reply(400, "40", (page - 1) * 10 + 1, 10); };
  QString page = Search(u"fin", u"Finnish");
  // Three pages suffice for 25 rows: 10, 10 and the first 5 of the third, although 40 pages are
  // announced.
  EXPECT_EQ(PagesAsked(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(page.count(QStringLiteral("<tr>")), 25);
  EXPECT_TRUE(page.contains(QStringLiteral("[25/400]")));
  EXPECT_TRUE(page.endsWith(QStringLiteral("</table>\r\n</body></html>\r\n")));

  // A server that claims many pages but sends no items is not asked again.
  server.requests.clear();
  // "40abc" still reads as 40 pages, so page 2 is requested; its lack of items is what ends the
  // search.
  reply = [](int page) { return Reply(400, "40abc", 1, page == 1 ? 2 : 0); };
  page = Search(u"swe", u"Swedish");
  EXPECT_EQ(PagesAsked(), (std::vector<int>{1, 2}));
  EXPECT_EQ(page.count(QStringLiteral("<tr>")), 2);

  // TotalResults that is not a number counts as 0: an empty table, no more pages.
  server.requests.clear();
  reply = [](int) {
    // Four items and three pages are sent, but the total is turned into "4x". It reads as 0, which
    // outweighs both.
    QByteArray r = Reply(0, "3", 1, 4);
    return r.replace("<TotalResults>0", "<TotalResults>4x");
  };
  page = Search(u"deu", u"German");
  EXPECT_EQ(PagesAsked(), (std::vector<int>{1}));
  EXPECT_TRUE(page.contains(QStringLiteral("<table border=\"0\">\r\n</table>")));
}

TEST_F(BookShopView, RemoteTextCannotRunScriptInThePage) {
  // A hand-written reply with hostile text in the link, the cover address, the author and the
  // review. Its outer elements have other names than the real ones; the Items element is still the
  // second child of the root.
  reply = [](int) {
    return QByteArray(
        "<r><a/><Items><TotalResults>1</TotalResults><TotalPages>1</TotalPages><Item>"
        "<DetailPageURL>javascript:alert(1)</DetailPageURL>"
        "<SmallImage><URL>http://x.test/\"onerror=\"alert(1)</URL></SmallImage>"
        "<ItemAttributes><Author>&lt;script&gt;alert(1)&lt;/script&gt;</Author><Title>A &amp; "
        "B</Title></ItemAttributes>"
        "<EditorialReviews><EditorialReview><Content>&lt;script&gt;alert(2)&lt;/script&gt;&lt;p "
        "onclick=\"x()\"&gt;Good&lt;/p&gt;</Content>"
        "</EditorialReview></EditorialReviews></Item></Items></r>");
  };
  // The language name comes from the host rather than the shop, but it lands in the same page and
  // must be escaped as well.
  const QString page = Search(u"fin", u"<i>Finnish</i>");
  EXPECT_FALSE(page.contains(QStringLiteral("<script")));
  EXPECT_FALSE(page.contains(QStringLiteral("javascript:")));
  // A bare quotation mark in the cover address would end the src attribute and let the rest become
  // an event handler.
  EXPECT_FALSE(page.contains(QStringLiteral("onerror=\"")));
  EXPECT_FALSE(page.contains(QStringLiteral("onclick")));
  // The author is plain text, so its tags are shown escaped. The review is HTML, so its tags are
  // removed and the word "Good" stays.
  EXPECT_TRUE(page.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;")));
  EXPECT_TRUE(page.contains(QStringLiteral("<b>&lt;i&gt;Finnish&lt;/i&gt;</b>")));
  EXPECT_TRUE(page.contains(QStringLiteral("A &amp; B")));
  EXPECT_TRUE(page.contains(QStringLiteral("Good</span>")));
}

TEST_F(BookShopView, AnUnreadableFirstReplyOrADeadServerGivesTheFailureLine) {
  const QString failure = QStringLiteral("No books found at Test Shop");
  reply = [](int) { return QByteArray("this is not xml"); };
  QString page = Search(u"fin", u"Finnish");
  EXPECT_TRUE(page.endsWith(failure + QStringLiteral("\r\n"))) << page.toStdString();
  reply = [](int) { return QByteArray("<only/>"); };  // no second child element
  // A reply that is well-formed but has no list of items ends in the same line as one that cannot
  // be parsed.
  EXPECT_TRUE(Search(u"swe", u"Swedish").endsWith(failure + QStringLiteral("\r\n")));

  // Port 1 on the loopback address is expected to have no listener, so the connection fails
  // without leaving the machine.
  settings.endpoint = QStringLiteral("http://127.0.0.1:1");
  // A second view with a page file of its own, so that it does not touch the page of the fixture's
  // view.
  TMediaFrame dead(nullptr, settings, dir.filePath(QStringLiteral("dead/amazon.html")));
  QElapsedTimer t;
  t.start();
  dead.DoLanguageChange(nullptr, "", "", u"fin", u"", u"Finnish");
  dead.DoSelectTab(nullptr);
  ASSERT_TRUE(RunUntil([&] { return !dead.Searching(); }, 5000));
  QFile f(dead.PageFile());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  page = QString::fromUtf8(f.readAll());
  EXPECT_TRUE(page.endsWith(failure + QStringLiteral("\r\n")));
  // The key is part of each request address, so a page that quoted the full address would give it
  // away.
  EXPECT_FALSE(page.contains(settings.subscriptionKey));
}

TEST_F(BookShopView, ALaterReplyThatFailsEndsTheTableWithTheRowsSoFar) {
  // Page 1 delivers 10 of the 30 rows; page 2 is cut off within a tag and cannot be parsed.
  reply = [](int page) { return page == 1 ? Reply(30, "3", 1, 10) : QByteArray("<broken"); };
  const QString page = Search(u"fin", u"Finnish");
  EXPECT_EQ(page.count(QStringLiteral("<tr>")), 10);
  // The rows already gathered stay, and the table and the document are still closed properly.
  EXPECT_TRUE(page.endsWith(QStringLiteral("</table>\r\n</body></html>\r\n")));
}

TEST_F(BookShopView, ThePageFileGoesWithTheView) {
  Search(u"fin", u"Finnish");
  const QString file = frame->PageFile();
  EXPECT_TRUE(QFile::exists(file));
  // Destroying the view is what removes the file; nothing else in the test touches it.
  frame.reset();
  EXPECT_FALSE(QFile::exists(file));
}

TEST_F(BookShopView, EndlessAndSlowRepliesAreStoppedWithTheirLimit) {
  // The first server runs into the size limit and the second into the time limit. Both open an
  // element that they do not finish, so a reply never completes by itself.
  testing::StreamingHttp endless("<r>", 0);
  testing::StreamingHttp slow("<r>", 200);
  const struct {
    QString root;
    const char* message;
  } cases[] = {{endless.Root(), "was stopped: the reply is larger than 8388608 bytes."},
               {slow.Root(), "was stopped: the reply did not arrive within 1.5 seconds."}};
  for (const auto& c : cases) {
    settings.endpoint = c.root;
    TMediaFrame view(nullptr, settings, dir.filePath(QStringLiteral("limits/amazon.html")));
    // Shortened before the search starts, to keep the test quick; the 1500 ms come back in the
    // message as "1.5 seconds". The size limit of 8388608 bytes is 8 * 1024 * 1024.
    view.Downloader().DeadlineMs = 1500;
    view.DoLanguageChange(nullptr, "", "", u"fin", u"", u"Finnish");
    view.DoSelectTab(nullptr);
    ASSERT_TRUE(RunUntil([&] { return !view.Searching(); }, 8000)) << c.message;
    QFile f(view.PageFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(page.contains(QLatin1String(c.message))) << page.toStdString();
    // The message names the server so that the user knows which one failed, but without the key
    // from the request address.
    EXPECT_TRUE(page.contains(c.root));
    EXPECT_FALSE(page.contains(settings.subscriptionKey));
    // Nothing of the reply stays on disk.
    EXPECT_FALSE(QFile::exists(view.PageFile() + ".xml"));
    // The page is the only file left in the folder, so a partial download under another name would
    // be found too.
    EXPECT_EQ(QDir(dir.filePath("limits")).entryList(QDir::Files), QStringList{"amazon.html"});
  }
}

TEST_F(BookShopView, ThePageIsWrittenAndShownAsUtf8) {
  reply = [](int) {
    QByteArray r = Reply(1, "1", 1, 1);
    // The bytes are UTF-8: C3 A1 is the accented a and C3 B1 the n with tilde.
    return r.replace("Title 1", "Gram\xC3\xA1tica del espa\xC3\xB1ol");
  };
  const QString page = Search(u"spa", u"Espa\u00F1ol");
  EXPECT_TRUE(page.contains(QString::fromUtf8("Gram\xC3\xA1tica del espa\xC3\xB1ol")));
  EXPECT_TRUE(page.contains(QString::fromUtf8("<b>Espa\xC3\xB1ol</b>")));
  // The text shown is checked only if the browser frame has this viewer; the file has been checked
  // above in either case.
  if (THtmlViewer* viewer = frame->pageBrowser->HtmlViewer()) {
    const QString shown = viewer->toPlainText();
    EXPECT_TRUE(shown.contains(QString::fromUtf8("for Espa\xC3\xB1ol language")))
        << shown.toStdString();
    // Read as Latin-1, the byte C3 would become a letter of its own, whose UTF-8 form is C3 83.
    // Finding it would mean that the page was decoded with the wrong character set.
    EXPECT_FALSE(shown.contains(QString::fromUtf8("\xC3\x83")));  // no "Ã"
  }
}

TEST_F(BookShopView, DeeplyNestedReviewsKeepTheirText) {
  reply = [](int) {
    QByteArray r = Reply(1, "1", 1, 1);
    // The 100000 opening tags take 11 bytes each, about 1.1 million in all, so the reply stays
    // below the size limit. Code that calls itself once per level could exhaust the stack here.
    return r.replace("Review &lt;b&gt;1&lt;/b&gt;",
                     QByteArray("&lt;div&gt;").repeated(100000) + "deep words");
  };
  const QString page = Search(u"fin", u"Finnish");
  EXPECT_TRUE(page.contains(QStringLiteral("deep words")));
  EXPECT_FALSE(page.contains(QStringLiteral("<div>")));
}

TEST(BookShopSettings, TheShopIsReachedOverHttps) {
  // Default settings, without the loopback endpoint that the fixture puts in.
  const TBookShopSettings defaults;
  EXPECT_TRUE(defaults.endpoint.startsWith(QStringLiteral("https://")));
  EXPECT_TRUE(defaults.homePage.startsWith(QStringLiteral("https://")));
}

// The two readers treat trailing letters differently: a total must be a number throughout, so
// "40x" gives 0, while a page count takes the leading digits and gives 40. A page count beyond the
// 32-bit range, such as 99999999999, gives 0 rather than a wrapped value.
TEST(BookShopNumbers, TotalsReadAsTheServiceMeansThem) {
  EXPECT_EQ(ReadTotalResults("400"), 400);
  EXPECT_EQ(ReadTotalResults("40x"), 0);
  EXPECT_EQ(ReadTotalResults(""), 0);
  EXPECT_EQ(ReadTotalPages("40x"), 40);
  EXPECT_EQ(ReadTotalPages("x40"), 0);
  EXPECT_EQ(ReadTotalPages("99999999999"), 0);
}

}  // namespace
}  // namespace tamlor::amazon
