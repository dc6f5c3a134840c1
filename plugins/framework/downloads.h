// Internet helpers of the plug-ins: whether an address answers, and copying
// what an address returns into a file. Both run on the calling thread's event
// loop and never block it; every request has a time-out. Opening a file or an
// address with the desktop is the program's one ShellOpen (ui/shellopen.h).
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "ui/shellopen.h"

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;

namespace tamlor {

inline constexpr int kNetworkTimeoutMs = 20000;
// What one download may be: a reply of the plug-ins' services is well under a
// megabyte and comes in seconds.
inline constexpr qint64 kMaxDownloadBytes = 8 * 1024 * 1024;
inline constexpr int kDownloadDeadlineMs = 60000;

// The address a probe asks for: "http://" in front when it names no scheme.
QString ProbeAddress(const QString& url);

// Asks the server whether the address answers with status 200 or 302 (a
// redirect is not followed). The answer comes later, on the calling thread,
// through `done`; it is dropped when `context` is destroyed first. No answer
// within timeoutMs, no server or any other status answers false.
void UrlExists(const QString& url, QObject* context, std::function<void(bool exists)> done,
               int timeoutMs = kNetworkTimeoutMs);

// The Content-Length the server announced; 0 when there is none or it is not
// a decimal number that fits.
int32_t GetContentLength(const QNetworkReply& reply);

// Copies what an address returns into a file. Download() returns at once; the
// outcome arrives through OnDone on the downloader's thread. The address is
// probed first (UrlExists); the file is replaced only when the whole body
// arrived, so a failed or stopped download leaves an existing file as it was.
class TFileDownloader : public QObject {
  Q_OBJECT
 public:
  explicit TFileDownloader(QObject* parent = nullptr);
  ~TFileDownloader() override;

  // Sender is always null. Size is 0 when the server announced no length.
  std::function<void(void* sender, int32_t bytesRead, int32_t size)> OnProgress;
  std::function<void(bool ok)> OnDone;
  int32_t Size = 0;
  int32_t BytesRead = 0;
  int TimeoutMs = kNetworkTimeoutMs;
  // A larger body, or a download (probe included) still running after
  // DeadlineMs, is stopped and fails.
  qint64 MaxBytes = kMaxDownloadBytes;
  int DeadlineMs = kDownloadDeadlineMs;
  // Why the last download failed.
  QString ErrorText;
  // The limit that stopped the last download, without the address (which
  // may carry a key); empty when none did.
  QString LimitText;

  // Starts a download; a running one is stopped first.
  void Download(const QString& url, const QString& fileName);
  bool Busy() const { return busy_; }
  // Stops a running download, which ends with OnDone(false).
  void Abort();

 private:
  void Transfer();
  void Finish(bool ok, const QString& error);

  QNetworkAccessManager* manager_ = nullptr;
  QPointer<QNetworkReply> reply_;
  std::unique_ptr<QSaveFile> file_;
  QPointer<QObject> probe_;
  QPointer<QObject> deadline_;
  QString url_;
  QString fileName_;
  bool busy_ = false;
};

}  // namespace tamlor
