// A small HTTP server on 127.0.0.1 for the plug-in views' tests: answers each
// request by a function of its path and query (nothing leaves the machine),
// and records what was asked. An empty reply leaves the request unanswered.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <vector>

#include "tests/app/test_application.h"
#include "tests/common/run_until.h"

namespace tamlor::testing {

class LoopbackHttp : public QObject {
 public:
  using Handler = std::function<QByteArray(const QByteArray& target)>;

  explicit LoopbackHttp(Handler handler) : handler_(std::move(handler)) {
    EnsureApplication();  // the server's sockets need the event loop's thread
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        auto* buffer = new QByteArray;
        connect(s, &QObject::destroyed, [buffer] { delete buffer; });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
          *buffer += s->readAll();
          if (!buffer->contains("\r\n\r\n")) return;
          const QList<QByteArray> words = buffer->split(' ');
          const QByteArray method = words.value(0), target = words.value(1);
          buffer->clear();
          requests.push_back(method + ' ' + target);
          const QByteArray body = handler_(target);
          if (body.isNull()) return;  // never answered
          QByteArray reply =
              "HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " +
              QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
          if (method != "HEAD") reply += body;
          s->write(reply);
          s->disconnectFromHost();
        });
      }
    });
    server_.listen(QHostAddress::LocalHost);
  }

  QString Root() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
  // The GET requests' targets, in order.
  std::vector<QByteArray> Gets() const {
    std::vector<QByteArray> out;
    for (const QByteArray& r : requests)
      if (r.startsWith("GET ")) out.push_back(r.mid(4));
    return out;
  }

  std::vector<QByteArray> requests;

 private:
  Handler handler_;
  QTcpServer server_;
};

// A server whose reply never ends: after the headers (no length) it sends the
// body's first part, then either as much as the client takes (endless) or one
// byte every intervalMs (slow). Each client's sending stops when it goes.
class StreamingHttp : public QObject {
 public:
  StreamingHttp(QByteArray start, int intervalMs)
      : start_(std::move(start)), interval_(intervalMs) {
    EnsureApplication();
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QTcpSocket::readyRead, s, [this, s] {
          if (s->property("answered").toBool()) return;
          s->setProperty("answered", true);
          s->write(
              "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
              "Connection: close\r\n\r\n" +
              start_);
          if (interval_ > 0) {
            auto* timer = new QTimer(s);
            connect(timer, &QTimer::timeout, s, [s] { s->write("x"); });
            timer->start(interval_);
            return;
          }
          const QByteArray chunk(64 * 1024, 'x');
          const auto more = [s, chunk] {
            while (s->bytesToWrite() < 4 * chunk.size()) s->write(chunk);
          };
          connect(s, &QTcpSocket::bytesWritten, s, more);
          more();
        });
      }
    });
    server_.listen(QHostAddress::LocalHost);
  }

  QString Root() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

 private:
  QByteArray start_;
  int interval_;
  QTcpServer server_;
};

}  // namespace tamlor::testing
