/*
 * Turns the selected verb into a page address, fetches that page through the event loop and shows
 * it, or the reason it failed, in a text viewer. A change of verb or language only records the new
 * values and clears a flag; selecting the tab then starts the load. Navigate hands each finished
 * reply to LoadFinished, and reply_ marks the current one, so the result of a superseded load is
 * discarded. Clicked links go back through Navigate, with url_ as the base for relative addresses.
 */
#include "plugins/wiki/wikiframe.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>

#include "plugins/framework/downloads.h"
#include "ui/shellopen.h"
#include "ui/sysenv.h"
#include "ui/texthelpers.h"

namespace tamlor::wikilex {

namespace {

// The page viewer: resources (pictures, style sheets) come only from files
// in the data folder; everything else a page names is left out.
class TPageView : public QTextBrowser {
 public:
  // The closing slash makes the prefix test compare whole folder names: with "/data/", the path
  // "/database/x.png" does not match. An empty data folder leaves just "/", which loadResource
  // rejects by its length.
  explicit TPageView(QWidget* parent)
      : QTextBrowser(parent), allowed_(QDir::cleanPath(GetDataFolder()) + QLatin1Char('/')) {}

  QVariant loadResource(int type, const QUrl& name) override {
    // Names are resolved and cleaned before the comparison, so "/data/../x.png" is tested as
    // "/x.png". A relative name on a web page becomes a web address and stops at the local-file
    // test.
    const QUrl url = document()->baseUrl().resolved(name);
    if (!url.isLocalFile()) return {};
    const QString path = QDir::cleanPath(url.toLocalFile());
    if (allowed_.size() <= 1 || !path.startsWith(allowed_)) return {};
    return QTextBrowser::loadResource(type, QUrl::fromLocalFile(path));
  }

 private:
  QString allowed_;
};

}  // namespace

QByteArray EncodeVerb(const std::u16string& verb) {
  static const char kHex[] = "0123456789abcdef";
  const QByteArray utf8 = QString::fromStdU16String(verb).toUtf8();
  QByteArray out;
  for (const char c : utf8) {
    // The unsigned value keeps b >> 4 within 0..15 as an index; a signed char above 127 would be
    // negative. "é" is the bytes C3 A9 and becomes "%c3%a9".
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') ||
        QByteArrayView("*@._-$!'()").contains(c)) {
      out += c;
    } else if (b == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
  }
  return out;
}

QString LookupAddress(const QString& endpoint, const std::u16string& verb) {
  // arg works on the literal alone, before the endpoint is joined, so a "%" in the endpoint is not
  // taken for a place marker.
  return endpoint + QStringLiteral("/w/index.php?title=%1&printable=yes")
                        .arg(QString::fromLatin1(EncodeVerb(verb)));
}

TMediaFrame::TMediaFrame(QWidget* parent, const QString& endpoint)
    : TMediaFrameBase(parent), endpoint_(endpoint) {
  broker_.SenderName = "Wikilex";
  broker_.TabCaption = u"&Wikilex lookup";
  broker_.Info = u"This plugin looks up the selected verb in Wikilex.";
  broker_.IconIndex = 3;
  broker_.OnLanguageChange = [this](void* sender, const std::string& comobject,
                                    const std::string& comstring, const std::u16string& sil,
                                    const std::u16string& verb,
                                    const std::u16string& friendlyname) {
    DoLanguageChange(sender, comobject, comstring, sil, verb, friendlyname);
  };
  broker_.OnSelectTab = [this](void* sender) { DoSelectTab(sender); };

  resize(443, 277);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  pagePanel = new QWidget(this);
  pagePanel->setObjectName(QStringLiteral("TntPanel1"));
  pagePanel->setAutoFillBackground(true);
  QPalette pal = pagePanel->palette();
  pal.setColor(QPalette::Window, Qt::white);
  pagePanel->setPalette(pal);
  outer->addWidget(pagePanel);
  auto* inner = new QVBoxLayout(pagePanel);
  inner->setContentsMargins(8, 8, 8, 8);
  pageView = new TPageView(pagePanel);
  pageView->setObjectName(QStringLiteral("WebBrowserWithUI1"));
  pageView->setFrameShape(QFrame::NoFrame);
  pageView->setContextMenuPolicy(Qt::NoContextMenu);
  // With this off the viewer only emits anchorClicked; otherwise it would open the link itself and
  // bypass LinkClicked.
  pageView->setOpenLinks(false);
  QObject::connect(pageView, &QTextBrowser::anchorClicked, this,
                   [this](const QUrl& link) { LinkClicked(link); });
  inner->addWidget(pageView);
  manager_ = new QNetworkAccessManager(this);
}

TMediaFrame::~TMediaFrame() {
  if (reply_) reply_->abort();
}

void TMediaFrame::DoLanguageChange(void*, const std::string&, const std::string&,
                                   const std::u16string& sil, const std::u16string& verb,
                                   const std::u16string& friendlyname) {
  // The friendly name is not compared, so a change in it alone is ignored and the page stays
  // valid.
  if (sil == sil_ && verb == verb_) return;
  pageLoaded_ = false;
  sil_ = sil;
  verb_ = verb;
  friendlyName_ = friendlyname;
}

void TMediaFrame::DoSelectTab(void*) {
  if (pageLoaded_) return;
  // Set when the load starts, not when it succeeds: selecting the tab again during a load or after
  // a failure fetches nothing until the verb or language changes.
  pageLoaded_ = true;
  Navigate(QUrl(LookupAddress(endpoint_, verb_), QUrl::StrictMode));
}

void TMediaFrame::Navigate(const QUrl& url) {
  // abort emits finished at once, which runs LoadFinished for the old reply. Clearing reply_ first
  // makes that call see a superseded load and show no error.
  if (reply_) {
    QNetworkReply* old = reply_;
    reply_ = nullptr;
    old->abort();
  }
  url_ = url;
  QNetworkRequest request(url);
  // This limit concerns a stalled transfer; the timer below bounds the whole load, even one that
  // keeps trickling in.
  request.setTransferTimeout(kNetworkTimeoutMs);
  QNetworkReply* reply = manager_->get(request);
  reply_ = reply;
  // The reply is read as it comes, so that its size is known before it is
  // all held; a size or time limit stops it with its own message.
  auto* body = new QByteArray;
  auto* stopped = new QString;
  // The handlers outlive this function, so both buffers are on the heap and belong to the reply:
  // they are freed when it is destroyed.
  QObject::connect(reply, &QObject::destroyed, [body, stopped] {
    delete body;
    delete stopped;
  });
  // The reason is stored before abort because the finished handler runs inside that call and reads
  // it. The first reason stands.
  const auto stop = [reply, stopped](const QString& reason) {
    if (!stopped->isEmpty() || !reply->isRunning()) return;
    *stopped = reason;
    reply->abort();
  };
  QObject::connect(reply, &QNetworkReply::readyRead, this, [reply, body, stop] {
    if (reply->bytesAvailable() + body->size() > kMaxPageBytes) {
      stop(QStringLiteral("the page is larger than %1 MB").arg(kMaxPageBytes / (1024 * 1024)));
      return;
    }
    *body += reply->readAll();
  });
  const int deadline = PageDeadlineMs;
  // The reply is the timer's context, so deleting the reply cancels the timer.
  QTimer::singleShot(deadline, reply, [stop, deadline] {
    stop(QStringLiteral("the page did not arrive within %1 seconds").arg(deadline / 1000.0));
  });
  QObject::connect(reply, &QNetworkReply::finished, this, [this, reply, body, stopped] {
    if (stopped->isEmpty() && reply->error() == QNetworkReply::NoError) {
      // Bytes may still be waiting when the reply finishes, so the size is tested once more;
      // exactly 8 MB is accepted, one byte more is not.
      if (reply->bytesAvailable() + body->size() > kMaxPageBytes)
        *stopped =
            QStringLiteral("the page is larger than %1 MB").arg(kMaxPageBytes / (1024 * 1024));
      else
        *body += reply->readAll();
    }
    LoadFinished(reply, *body, *stopped);
  });
}

void TMediaFrame::ShowError(const QString& reason) {
  // The viewer's own error page, as a browser shows one.
  pageView->document()->setBaseUrl(QUrl());
  // Both values go in through one arg call, so a "%2" inside the address is not replaced by the
  // reason.
  pageView->setHtml(QStringLiteral("<h3>The page cannot be shown</h3><p>%1</p><p>%2</p>")
                        .arg(url_.toString().toHtmlEscaped(), reason.toHtmlEscaped()));
}

void TMediaFrame::LoadFinished(QNetworkReply* reply, const QByteArray& body,
                               const QString& stopped) {
  // Deletion is deferred because this runs inside the reply's own signal, and it precedes the
  // early return so that superseded replies are released too.
  reply->deleteLater();
  if (reply != reply_) return;  // dropped for a newer load
  reply_ = nullptr;
  // Tested before the network error, because abort also sets an error whose general text would
  // hide the limit.
  if (!stopped.isEmpty()) return ShowError(stopped);
  if (reply->error() != QNetworkReply::NoError) return ShowError(reply->errorString());
  if (HtmlNestingDepth(body, kMaxPageNesting) > kMaxPageNesting)
    return ShowError(
        QStringLiteral("the page nests its elements more than %1 deep").arg(kMaxPageNesting));
  // After redirects the page's own address resolves its relative links.
  url_ = reply->url();
  // The base comes before the text because loadResource resolves picture names against it.
  pageView->document()->setBaseUrl(url_);
  pageView->setHtml(QString::fromUtf8(body));
}

void TMediaFrame::LinkClicked(const QUrl& link) {
  const QUrl target = url_.resolved(link);
  const QString scheme = target.scheme().toLower();
  if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
    // A link to another fragment of the shown page only scrolls; the same address without a
    // fragment is loaded again.
    if (target.matches(url_, QUrl::RemoveFragment) && target.hasFragment()) {
      pageView->scrollToAnchor(target.fragment());
      return;
    }
    Navigate(target);
  } else if (scheme == QLatin1String("mailto")) {
    ShellOpen(target.toString());
  }
  // Other schemes (files, shares, scripts, handlers of other programs) are
  // not followed from a remote page.
}

}  // namespace tamlor::wikilex
