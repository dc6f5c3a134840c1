// The internet helpers against a small HTTP server on 127.0.0.1: probes,
// downloads, time-outs. Nothing leaves the machine.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "plugins/framework/downloads.h"
#include "tests/app/test_application.h"
#include "tests/common/run_until.h"
#include "tests/common/scoped_env.h"

namespace tamlor {
namespace {

// Answers each request by its path with a canned reply; "/silent" is
// accepted and never answered, "/stall" sends headers and part of the body.
class LoopbackServer : public QObject {
 public:
  // Each reply asks for the connection to close, and listening starts last, after the replies and
  // the connection handler are in place.
  LoopbackServer() {
    replies_["/ok"] =
        "HTTP/1.1 200 OK\r\nContent-Length: 11\r\nConnection: close\r\n\r\nhello world";
    replies_["/moved"] =
        "HTTP/1.1 302 Found\r\nLocation: /ok\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    replies_["/missing"] =
        "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    // With no Content-Length only the closing of the connection marks the end of the 3000 bytes,
    // so the client cannot know the size beforehand.
    replies_["/nolength"] = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + QByteArray(3000, 'x');
    replies_["/empty"] = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    // Promises 100 bytes but sends 4 and stays open, so the client can end this transfer only by
    // its own time-out or an abort.
    replies_["/stall"] = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\npart";
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        connect(s, &QTcpSocket::readyRead, s, [this, s] {
          // A request may arrive in several pieces, so they are gathered until the blank line that
          // ends the headers. One buffer serves every connection, which requires the requests to
          // come one after another.
          request_ += s->readAll();
          if (!request_.contains("\r\n\r\n")) return;
          // "GET /ok HTTP/1.1" split at the spaces has "/ok" as item 1.
          const QByteArray path = request_.split(' ').value(1);
          // Recorded before the lookup, so that paths without a reply are seen by the tests as
          // well.
          requests_.push_back(path);
          request_.clear();
          auto it = replies_.find(path);
          if (it == replies_.end()) return;  // silent
          s->write(it->second);
          // Qt closes the socket only after the written bytes have gone out, so the reply is not
          // cut short.
          if (path != "/stall") s->disconnectFromHost();
        });
      }
    });
    // No port is given, so the system picks a free one and Url() has to ask the server for it.
    server_.listen(QHostAddress::LocalHost);
  }
  QString Url(const char* path) const {
    return QStringLiteral("http://127.0.0.1:%1%2")
        .arg(server_.serverPort())
        .arg(QLatin1String(path));
  }

  std::vector<QByteArray> requests_;

 private:
  QTcpServer server_;
  QByteArray request_;
  std::map<QByteArray, QByteArray> replies_;
};

// Runs one probe to its end by turning the event loop; the result stays empty if no answer came.
// The context is declared after the answer and so destroyed before it, which keeps a late callback
// from writing into a dead variable.
std::optional<bool> Probe(const QString& url, int timeoutMs = 5000) {
  std::optional<bool> answer;
  QObject context;
  UrlExists(
      url, &context, [&](bool exists) { answer = exists; }, timeoutMs);
  EXPECT_FALSE(answer.has_value()) << "the answer must come from the event loop";
  RunUntil([&] { return answer.has_value(); });
  return answer;
}

class InternetTest : public ::testing::Test {
 protected:
  // A proxy named in the environment could draw the requests away from the loopback server, so
  // both spellings are removed.
  void SetUp() override {
    EnsureApplication();
    env_.Unset("http_proxy");
    env_.Unset("HTTP_PROXY");
  }
  ScopedEnv env_;
};

TEST(ProbeAddress, PrependsHttpOnlyWithoutAScheme) {
  const std::pair<const char*, const char*> cases[] = {
      {"example.org/page", "http://example.org/page"},
      {"http://example.org", "http://example.org"},
      {"https://example.org", "https://example.org"},
      {"HTTP://EXAMPLE.ORG", "HTTP://EXAMPLE.ORG"},
      {"example.org/?next=http://other.org", "http://example.org/?next=http://other.org"},
  };
  for (const auto& [in, out] : cases)
    EXPECT_EQ(ProbeAddress(QString::fromLatin1(in)), QString::fromLatin1(out));
}

TEST_F(InternetTest, ProbeCounts200And302AsExisting) {
  LoopbackServer server;
  EXPECT_EQ(Probe(server.Url("/ok")), true);
  EXPECT_EQ(Probe(server.Url("/moved")), true);
  EXPECT_EQ(Probe(server.Url("/missing")), false);
  // Without a scheme the probe asks over http.
  EXPECT_EQ(Probe(server.Url("/ok").mid(7)), true);
  // The redirect is not followed.
  EXPECT_EQ(server.requests_, (std::vector<QByteArray>{"/ok", "/moved", "/missing", "/ok"}));
}

TEST_F(InternetTest, DeadServerAnswersFalseInTimeWhileTheLoopRuns) {
  QTcpServer closed;
  // Listening and closing again yields a port number that was free a moment ago, so the connection
  // should be refused at once.
  closed.listen(QHostAddress::LocalHost);
  const quint16 port = closed.serverPort();
  closed.close();  // nothing listens there any more
  EXPECT_EQ(Probe(QStringLiteral("http://127.0.0.1:%1/").arg(port)), false);

  LoopbackServer server;  // accepts, then never answers
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
  // At 10 ms a tick, a wait of 300 ms leaves room for about 30; asking for more than 5 allows for
  // a slow machine but still catches a probe that blocks the loop.
  ticker.start(10);
  QElapsedTimer t;
  t.start();
  EXPECT_EQ(Probe(server.Url("/silent"), 300), false);
  EXPECT_LT(t.elapsed(), 5000);
  EXPECT_GT(ticks, 5) << "the event loop kept running while the probe waited";
  EXPECT_EQ(Probe(QStringLiteral("http://")), false);
}

TEST_F(InternetTest, ContextDestroyedFirstDropsTheAnswer) {
  LoopbackServer server;
  bool called = false;
  {
    // The context dies at the end of this block, before the event loop has had a chance to deliver
    // an answer.
    QObject context;
    UrlExists(server.Url("/ok"), &context, [&](bool) { called = true; });
  }
  // The result is not checked, because the request may never reach the server once the context is
  // gone.
  RunUntil([&] { return !server.requests_.empty(); }, 500);
  QCoreApplication::processEvents();
  EXPECT_FALSE(called);
}

struct Outcome {
  std::optional<bool> ok;
  std::vector<std::pair<int32_t, int32_t>> progress;
};

Outcome Download(TFileDownloader& d, const QString& url, const QString& file) {
  Outcome o;
  d.OnDone = [&](bool ok) { o.ok = ok; };
  d.OnProgress = [&](void*, int32_t read, int32_t size) { o.progress.emplace_back(read, size); };
  d.Download(url, file);
  RunUntil([&] { return o.ok.has_value(); });
  // The handlers refer to the local outcome, so they must be removed before it goes out of scope.
  d.OnDone = nullptr;
  d.OnProgress = nullptr;
  return o;
}

QByteArray Read(const QString& file) {
  QFile f(file);
  // The marker tells a file that is absent from one that is empty, which the "/empty" case relies
  // on.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST_F(InternetTest, DownloadWritesTheBodyAndReportsProgress) {
  LoopbackServer server;
  QTemporaryDir dir;
  TFileDownloader d;
  const QString file = dir.filePath("reply.xml");
  Outcome o = Download(d, server.Url("/ok"), file);
  EXPECT_EQ(o.ok, true) << d.ErrorText.toStdString();
  EXPECT_EQ(Read(file), "hello world");
  EXPECT_EQ(d.Size, 11);
  EXPECT_EQ(d.BytesRead, 11);
  ASSERT_FALSE(o.progress.empty());
  // The first report comes before any byte is counted but already knows the size; the last has
  // both numbers equal.
  EXPECT_EQ(o.progress.front(), std::make_pair(0, 11));
  EXPECT_EQ(o.progress.back(), std::make_pair(11, 11));
  // The probe and the transfer: two requests.
  EXPECT_EQ(server.requests_, (std::vector<QByteArray>{"/ok", "/ok"}));

  o = Download(d, server.Url("/nolength"), file);
  EXPECT_EQ(o.ok, true);
  EXPECT_EQ(Read(file).size(), 3000);
  for (const auto& [read, size] : o.progress) EXPECT_EQ(size, 0);

  o = Download(d, server.Url("/empty"), file);
  // An empty body is a success too, and it replaces the 3000 bytes left by the download before.
  EXPECT_EQ(o.ok, true);
  EXPECT_EQ(Read(file), "");
}

TEST_F(InternetTest, FailedDownloadLeavesTheOldFile) {
  LoopbackServer server;
  QTemporaryDir dir;
  const QString file = dir.filePath("reply.xml");
  {
    // The inner block closes the file, so "old" is on disk before the downloader starts.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
  }
  TFileDownloader d;
  d.TimeoutMs = 300;
  EXPECT_EQ(Download(d, server.Url("/missing"), file).ok, false);  // the probe says no
  EXPECT_EQ(Read(file), "old");
  EXPECT_EQ(Download(d, server.Url("/stall"), file).ok, false);  // the transfer stops halfway
  EXPECT_EQ(Read(file), "old");
  EXPECT_FALSE(d.ErrorText.isEmpty());
  // A file that cannot be written is a failure with a reason.
  EXPECT_EQ(Download(d, server.Url("/ok"), dir.filePath("no/such/folder/file")).ok, false);
  EXPECT_TRUE(d.ErrorText.contains("Cannot write")) << d.ErrorText.toStdString();
}

TEST_F(InternetTest, AbortEndsTheDownload) {
  LoopbackServer server;
  QTemporaryDir dir;
  TFileDownloader d;
  std::optional<bool> ok;
  d.OnDone = [&](bool v) { ok = v; };
  d.Download(server.Url("/silent"), dir.filePath("f"));
  EXPECT_TRUE(d.Busy());
  d.Abort();
  // No event loop runs between Abort() and this line, so OnDone must have been called from within
  // Abort().
  EXPECT_EQ(ok, false);
  EXPECT_FALSE(d.Busy());
  // A condition that is never true makes this wait last the full 100 ms, time enough for a second
  // OnDone to show itself.
  RunUntil([] { return false; }, 100);  // nothing arrives afterwards
  EXPECT_EQ(ok, false);
}

}  // namespace
}  // namespace tamlor
