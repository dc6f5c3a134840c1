// The Wikilex view: the lookup address and when the page is (re)loaded,
// against a loopback dictionary server.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>

#include "plugins/wiki/wikiframe.h"
#include "tests/app/test_application.h"
#include "tests/plugviews/loopback.h"
#include "ui/shellopen.h"
#include "ui/texthelpers.h"

namespace tamlor::wikilex {
namespace {

// Each UTF-8 byte of a letter outside ASCII becomes its own lower-case escape, so ä gives %c3%a4,
// and a space becomes a plus sign. The punctuation in the fourth case stays as it is, while
// characters with a meaning in a query, such as & = # and +, are escaped and so cannot cut the
// title short.
TEST(WikilexAddress, EncodesTheVerbAsAFormValue) {
  const struct {
    std::u16string verb;
    const char* encoded;
  } cases[] = {
      {u"ä b", "%c3%a4+b"},
      {u"give up", "give+up"},
      {u"", ""},
      {u"a*b@c.d_e-f$g!h'i(j)k", "a*b@c.d_e-f$g!h'i(j)k"},
      {u"x&y=z/w?#%+", "x%26y%3dz%2fw%3f%23%25%2b"},
      {u"говорить", "%d0%b3%d0%be%d0%b2%d0%be%d1%80%d0%b8%d1%82%d1%8c"},
  };
  for (const auto& c : cases) EXPECT_EQ(EncodeVerb(c.verb), QByteArray(c.encoded)) << c.encoded;
  EXPECT_EQ(LookupAddress(QStringLiteral("http://wiki.test"), u"ä b"),
            QStringLiteral("http://wiki.test/w/index.php?title=%c3%a4+b&printable=yes"));
}

// The members are built before SetUp runs, so the application already exists by then: the server's
// constructor ensures it, which the frame needs as a widget. The server is declared first because
// the frame's constructor takes its Root(), and so it also outlives the frame.
class WikilexView : public ::testing::Test {
 protected:
  void SetUp() override { EnsureApplication(); }

  // The entry page echoes the target it was asked for, so a test can read the request back from
  // the view's text. Its script would add the word "ran" if it were executed. Any target not
  // starting with /wiki/other gets this page.
  testing::LoopbackHttp server{[](const QByteArray& target) -> QByteArray {
    if (target.startsWith("/wiki/other")) return "<html><body><p>Other page</p></body></html>";
    return "<html><body><h1>Entry</h1><p>" +
           QString::fromLatin1(target).toHtmlEscaped().toLatin1() +
           "</p><a "
           "href=\"/wiki/other\">next</a><script>document.write('ran')</script></body></html>";
  }};
  TMediaFrame frame{nullptr, server.Root()};

  void Change(const std::u16string& sil, const std::u16string& verb) {
    frame.DoLanguageChange(nullptr, "", "", sil, verb, u"Name");
  }
  // Server and frame share one thread, so the request is answered only while events are processed.
  // The condition also holds when no load was started, which is why the tests count the requests
  // as well.
  bool Loaded() {
    return RunUntil([&] { return !frame.Loading(); });
  }
};

TEST_F(WikilexView, LoadsTheLookupOnceAndAgainAfterAChange) {
  EXPECT_EQ(frame.Broker().TabCaption, u"&Wikilex lookup");
  EXPECT_FALSE(frame.PageLoaded());
  Change(u"deu", u"ä b");
  frame.DoSelectTab(nullptr);
  ASSERT_TRUE(Loaded());
  // The network layer writes percent escapes in upper case, which means the same.
  ASSERT_EQ(server.Gets().size(), 1u);
  EXPECT_EQ(server.Gets()[0].toLower(), "/w/index.php?title=%c3%a4+b&printable=yes");
  const QString text = frame.pageView->toPlainText();
  // The page shows the target as it was received, hence the capitals here, where the comparison
  // above lowers them first.
  EXPECT_TRUE(text.contains(QStringLiteral("title=%C3%A4+b"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("ran")));  // no script runs

  // The same verb and language: the page stays, even one the user went on to.
  frame.DoSelectTab(nullptr);
  // Resolving replaces the path and query but keeps the server's address and port.
  frame.Navigate(frame.CurrentUrl().resolved(QUrl(QStringLiteral("/wiki/other"))));
  ASSERT_TRUE(Loaded());
  Change(u"deu", u"ä b");
  frame.DoSelectTab(nullptr);
  // The two requests are the first lookup and /wiki/other.
  EXPECT_EQ(server.Gets().size(), 2u);
  EXPECT_TRUE(frame.pageView->toPlainText().contains(QStringLiteral("Other page")));

  // Another language with the same verb loads the lookup again; so does an empty verb.
  Change(u"nld", u"ä b");
  frame.DoSelectTab(nullptr);
  ASSERT_TRUE(Loaded());
  Change(u"nld", u"");
  frame.DoSelectTab(nullptr);
  ASSERT_TRUE(Loaded());
  // The language is not part of the address: request 2 repeats the target of request 0 and is sent
  // because deu became nld. Request 3 has an empty title.
  ASSERT_EQ(server.Gets().size(), 4u);
  EXPECT_EQ(server.Gets()[2].toLower(), "/w/index.php?title=%c3%a4+b&printable=yes");
  EXPECT_EQ(server.Gets()[3], "/w/index.php?title=&printable=yes");
}

// Port 1 is expected to have no listener. Loading() must turn false after a failed connection too,
// or the wait would not end with success.
TEST_F(WikilexView, ADeadServerGivesAnErrorPageInTheTab) {
  TMediaFrame dead(nullptr, QStringLiteral("http://127.0.0.1:1"));
  dead.DoLanguageChange(nullptr, "", "", u"deu", u"gehen", u"German");
  dead.DoSelectTab(nullptr);
  ASSERT_TRUE(RunUntil([&] { return !dead.Loading(); }));
  EXPECT_TRUE(dead.pageView->toPlainText().contains(QStringLiteral("The page cannot be shown")));
}

// Each server is built to hit one limit and stay clear of the others. The slow one sends a byte
// every 200 ms, about seven before the deadline of 1500 ms, far below the size limit.
TEST(WikilexLimits, EndlessSlowAndDeepPagesEndInTheirError) {
  EnsureApplication();
  testing::StreamingHttp endless("<html><body>", 0);
  testing::StreamingHttp slow("<html><body>", 200);
  // The 200,000 unclosed elements take 5 bytes each, about 1 MB in all, so the nesting limit is
  // met and not the 8 MB one.
  const QByteArray deep = "<html><body>" + QByteArray("<div>").repeated(200000) + "x</body></html>";
  testing::LoopbackHttp nested([&](const QByteArray&) { return deep; });
  const struct {
    QString root;
    const char* message;
  } cases[] = {{endless.Root(), "the page is larger than 8 MB"},
               {slow.Root(), "the page did not arrive within 1.5 seconds"},
               {nested.Root(), "the page nests its elements more than 256 deep"}};
  for (const auto& c : cases) {
    TMediaFrame frame(nullptr, c.root);
    // Set before Navigate so that it applies to this load; the expected text for the slow page
    // states the same value as 1.5 seconds.
    frame.PageDeadlineMs = 1500;
    frame.Navigate(QUrl(c.root + "/w/index.php"));
    ASSERT_TRUE(RunUntil([&] { return !frame.Loading(); }, 8000)) << c.message;
    const QString text = frame.pageView->toPlainText();
    EXPECT_TRUE(text.contains(QLatin1String(c.message))) << text.left(300).toStdString();
    EXPECT_TRUE(text.contains(c.root)) << c.message;
  }
  // Elements without an end tag (br, img, hr) add no depth and the closed p is back at zero, so
  // div and i give 2. Counting the two b tags inside the comment would give 4.
  EXPECT_EQ(HtmlNestingDepth("<p>a<br>b<img src=x><hr/></p><!-- <b><b> --><div><i>c</i></div>", 9),
            2);
}

TEST_F(WikilexView, FollowsOnlyWebAndMailLinksAndShowsNoLocalPictures) {
  QStringList opened;
  // The handler records addresses instead of opening them. It refers to the local list, so it is
  // removed once the links have been tried.
  SetShellOpenHandler([&](const QString& url) {
    opened << url;
    return true;
  });
  frame.Navigate(QUrl(server.Root() + "/wiki/other"));
  ASSERT_TRUE(Loaded());
  for (const char* link : {"file:///etc/passwd", "smb://host/share", "javascript:alert(1)",
                           "vscode://open?x", "tamlor:{DEU}gehen", "help:12"})
    frame.LinkClicked(QUrl(QString::fromLatin1(link)));
  // None of these schemes may start a load in the frame; the list compared below shows that none
  // was handed to the shell either.
  EXPECT_FALSE(frame.Loading());
  frame.LinkClicked(QUrl("mailto:a@example.org"));
  EXPECT_EQ(opened, QStringList{"mailto:a@example.org"});
  frame.LinkClicked(QUrl("/wiki/other#x"));
  frame.LinkClicked(QUrl("/wiki/next"));
  EXPECT_TRUE(frame.Loading());
  ASSERT_TRUE(Loaded());
  SetShellOpenHandler(nullptr);

  // A picture of the user's files named by a remote page is not loaded.
  QTemporaryDir dir;
  const QString picture = dir.filePath("secret.png");
  // The file really exists and is a valid picture, so an empty result means it was refused, not
  // that it could not be found.
  QImage(4, 4, QImage::Format_RGB32).save(picture);
  EXPECT_TRUE(
      frame.pageView->loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(picture))
          .isNull());
  EXPECT_TRUE(frame.pageView->loadResource(QTextDocument::ImageResource, QUrl("../../etc/passwd"))
                  .isNull());
}

}  // namespace
}  // namespace tamlor::wikilex
