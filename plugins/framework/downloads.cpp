/*
 * Probes whether an address answers and downloads one file at a time, without blocking, on the Qt
 * event loop. A download first sends a probe through UrlExists and, if that succeeds, Transfer
 * streams the body into a QSaveFile, so the target file changes only on commit. One deadline timer
 * spans both steps. Success, failure, time-out and Abort all end in Finish, where busy_ makes sure
 * that a download is concluded once.
 */
#include "plugins/framework/downloads.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <charconv>
#include <climits>

namespace tamlor {
namespace {

// The byte count a 32-bit counter can hold, saturating instead of wrapping.
int32_t AddCount(int32_t count, qint64 more) {
  // The sum is formed in 64 bits: 2147483000 plus 1000 gives 2147483647 instead of a negative
  // count.
  return static_cast<int32_t>(std::min<qint64>(qint64{count} + more, INT32_MAX));
}

bool StatusMeansExists(const QNetworkReply& reply) {
  // A reply without a status, as after a failed connection, yields 0 and so counts as missing.
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  return status == 200 || status == 302;
}

// One probe: asks once, answers once, then deletes itself. A child of the
// caller's context, so that a destroyed context takes the probe with it.
class UrlProbe : public QObject {
 public:
  UrlProbe(QObject* context, std::function<void(bool)> done)
      : QObject(context), done_(std::move(done)), manager_(new QNetworkAccessManager(this)) {}

  void Start(const QString& address, int timeoutMs) {
    const QUrl url(address, QUrl::StrictMode);
    // Even a malformed address is answered from the event loop, so done does not run before
    // UrlExists has returned.
    if (!url.isValid() || url.host().isEmpty()) {
      QTimer::singleShot(0, this, [this] { Answer(false); });
      return;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("InetURL:/1.0"));
    // Redirects are not followed, so that a 302 itself reaches StatusMeansExists.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    // This limit concerns a transfer that stands still; the timer below bounds the probe as a
    // whole.
    request.setTransferTimeout(timeoutMs);
    reply_ = manager_->get(request);
    // The status is known with the headers; the body is not needed.
    connect(reply_, &QNetworkReply::metaDataChanged, this,
            [this] { Answer(StatusMeansExists(*reply_)); });
    // Covers replies that fail before any headers come. After an earlier answer this signal has no
    // effect.
    connect(reply_, &QNetworkReply::finished, this, [this] { Answer(StatusMeansExists(*reply_)); });
    QTimer::singleShot(timeoutMs, this, [this] { Answer(false); });
  }

 private:
  void Answer(bool exists) {
    if (answered_) return;
    // Set before abort, which emits finished at once and would lead back into this method.
    answered_ = true;
    if (reply_ && reply_->isRunning()) reply_->abort();
    // Deletion waits for the event loop because a signal of the probe's own reply may be running.
    deleteLater();
    // The caller may destroy its context (and so this probe) from inside.
    std::function<void(bool)> done = std::move(done_);
    if (done) done(exists);
  }

  std::function<void(bool)> done_;
  QNetworkAccessManager* manager_;
  QNetworkReply* reply_ = nullptr;
  bool answered_ = false;
};

}  // namespace

QString ProbeAddress(const QString& url) {
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
  return scheme.match(url).hasMatch() ? url : QStringLiteral("http://") + url;
}

void UrlExists(const QString& url, QObject* context, std::function<void(bool)> done,
               int timeoutMs) {
  // The probe deletes itself after answering. If the context is destroyed first, done is not
  // called.
  auto* probe = new UrlProbe(context, std::move(done));
  probe->Start(ProbeAddress(url), timeoutMs);
}

int32_t GetContentLength(const QNetworkReply& reply) {
  const QByteArray text = reply.rawHeader("Content-Length").trimmed();
  int32_t value = 0;
  const char* end = text.constData() + text.size();
  auto [ptr, ec] = std::from_chars(text.constData(), end, value);
  // The whole text must be a number that fits: "12 bytes", "-5" and "3000000000" all give 0, the
  // same value as a missing header.
  if (text.isEmpty() || ec != std::errc() || ptr != end || value < 0) return 0;
  return value;
}

TFileDownloader::TFileDownloader(QObject* parent)
    : QObject(parent), manager_(new QNetworkAccessManager(this)) {}

TFileDownloader::~TFileDownloader() {
  // The callbacks go first, since Abort ends in Finish, which would otherwise call an owner that
  // may be half destroyed.
  OnDone = nullptr;
  OnProgress = nullptr;
  Abort();
}

void TFileDownloader::Download(const QString& url, const QString& fileName) {
  // A running download is ended here, and its OnDone(false) runs before the new one's state is
  // set.
  Abort();
  busy_ = true;
  url_ = url;
  fileName_ = fileName;
  ErrorText.clear();
  LimitText.clear();
  // This object is both the timer's context and the mark of this download. Deleting it cancels the
  // timer, and the comparison below covers a timer that fires before the deletion takes place.
  auto* deadline = new QObject(this);
  deadline_ = deadline;
  QTimer::singleShot(DeadlineMs, deadline, [this, deadline] {
    if (deadline_ != deadline || !busy_) return;  // an earlier download's
    LimitText =
        QStringLiteral("the reply did not arrive within %1 seconds").arg(DeadlineMs / 1000.0);
    Finish(false, QStringLiteral("%1: %2").arg(url_, LimitText));
  });
  // Each probe gets its own context, so that Finish can drop the probe and a late answer can be
  // told from the current one.
  auto* context = new QObject(this);
  probe_ = context;
  UrlExists(
      url, context,
      [this, context](bool exists) {
        if (!busy_ || probe_ != context) return;  // stopped meanwhile
        probe_ = nullptr;
        context->deleteLater();
        if (!exists) {
          Finish(false, QStringLiteral("%1 does not answer").arg(url_));
          return;
        }
        Transfer();
      },
      TimeoutMs);
}

void TFileDownloader::Transfer() {
  BytesRead = 0;
  Size = 0;
  file_ = std::make_unique<QSaveFile>(fileName_);
  if (!file_->open(QIODevice::WriteOnly)) {
    Finish(false, QStringLiteral("Cannot write %1: %2").arg(fileName_, file_->errorString()));
    return;
  }
  QNetworkRequest request{QUrl(url_)};
  request.setHeader(QNetworkRequest::UserAgentHeader,
                    QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  request.setTransferTimeout(TimeoutMs);
  reply_ = manager_->get(request);
  // A Size of 0 tells OnProgress that the length is unknown.
  connect(reply_, &QNetworkReply::metaDataChanged, this, [this] {
    Size = GetContentLength(*reply_);
    if (OnProgress) OnProgress(nullptr, 0, Size);
  });
  connect(reply_, &QNetworkReply::readyRead, this, [this] {
    // Checked before reading, so the excess is not written: with a limit of 1000, 900 bytes read
    // and 200 waiting make 1100 and end the download.
    if (qint64{BytesRead} + reply_->bytesAvailable() > MaxBytes) {
      LimitText = QStringLiteral("the reply is larger than %1 bytes").arg(MaxBytes);
      Finish(false, QStringLiteral("%1: %2").arg(url_, LimitText));
      return;
    }
    const QByteArray chunk = reply_->readAll();
    if (file_->write(chunk) != chunk.size()) {
      Finish(false, QStringLiteral("Cannot write %1: %2").arg(fileName_, file_->errorString()));
      return;
    }
    BytesRead = AddCount(BytesRead, chunk.size());
    if (OnProgress) OnProgress(nullptr, BytesRead, Size);
  });
  connect(reply_, &QNetworkReply::finished, this, [this] {
    if (!busy_) return;
    if (reply_->error() != QNetworkReply::NoError) {
      Finish(false, reply_->errorString());
      return;
    }
    // Bytes may still be waiting when the reply finishes, so the limit is applied to them too.
    if (qint64{BytesRead} + reply_->bytesAvailable() > MaxBytes) {
      LimitText = QStringLiteral("the reply is larger than %1 bytes").arg(MaxBytes);
      Finish(false, QStringLiteral("%1: %2").arg(url_, LimitText));
      return;
    }
    const QByteArray rest = reply_->readAll();
    if (!rest.isEmpty()) {
      file_->write(rest);
      BytesRead = AddCount(BytesRead, rest.size());
      if (OnProgress) OnProgress(nullptr, BytesRead, Size);
    }
    // Commit also fails after an earlier write error, which covers the unchecked write of the
    // rest.
    if (!file_->commit()) {
      Finish(false, QStringLiteral("Cannot write %1: %2").arg(fileName_, file_->errorString()));
      return;
    }
    Finish(true, {});
  });
}

void TFileDownloader::Abort() {
  if (!busy_) return;
  Finish(false, QStringLiteral("The download was stopped"));
}

void TFileDownloader::Finish(bool ok, const QString& error) {
  if (!busy_) return;
  // Cleared first, so that a nested call returns at once.
  busy_ = false;
  ErrorText = error;
  if (probe_) probe_->deleteLater();
  probe_ = nullptr;
  if (deadline_) deadline_->deleteLater();
  deadline_ = nullptr;
  if (reply_) {
    QNetworkReply* reply = reply_.data();
    reply_.clear();
    // Disconnected before abort, whose finished signal would otherwise come back to this object.
    // The reply is deleted later because this often runs inside one of its signals.
    reply->disconnect(this);
    if (reply->isRunning()) reply->abort();
    reply->deleteLater();
  }
  if (file_ && !ok) file_->cancelWriting();
  file_.reset();  // an uncommitted save file leaves the old file as it was
  // Called last, when the download's state is cleared, so the handler can start the next download.
  if (OnDone) OnDone(ok);
}

}  // namespace tamlor
