#include "plugins/wiki/wikiframe.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "plugins/framework/downloads.h"
#include "ui/shellopen.h"

namespace tamlor::wikilex {

QByteArray EncodeVerb(const std::u16string& verb) {
  static const char kHex[] = "0123456789abcdef";
  const QByteArray utf8 = QString::fromStdU16String(verb).toUtf8();
  QByteArray out;
  for (const char c : utf8) {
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
  pageView = new QTextBrowser(pagePanel);
  pageView->setObjectName(QStringLiteral("WebBrowserWithUI1"));
  pageView->setFrameShape(QFrame::NoFrame);
  pageView->setContextMenuPolicy(Qt::NoContextMenu);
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
  if (sil == sil_ && verb == verb_) return;
  pageLoaded_ = false;
  sil_ = sil;
  verb_ = verb;
  friendlyName_ = friendlyname;
}

void TMediaFrame::DoSelectTab(void*) {
  if (pageLoaded_) return;
  pageLoaded_ = true;
  Navigate(QUrl(LookupAddress(endpoint_, verb_), QUrl::StrictMode));
}

void TMediaFrame::Navigate(const QUrl& url) {
  if (reply_) {
    QNetworkReply* old = reply_;
    reply_ = nullptr;
    old->abort();
  }
  url_ = url;
  QNetworkRequest request(url);
  request.setTransferTimeout(kNetworkTimeoutMs);
  QNetworkReply* reply = manager_->get(request);
  reply_ = reply;
  QObject::connect(reply, &QNetworkReply::finished, this, [this, reply] { LoadFinished(reply); });
}

void TMediaFrame::LoadFinished(QNetworkReply* reply) {
  reply->deleteLater();
  if (reply != reply_) return;  // dropped for a newer load
  reply_ = nullptr;
  const QByteArray body = reply->readAll();
  if (reply->error() != QNetworkReply::NoError) {
    // The viewer's own error page, as a browser shows one.
    pageView->setHtml(
        QStringLiteral("<h3>The page cannot be shown</h3><p>%1</p><p>%2</p>")
            .arg(url_.toString().toHtmlEscaped(), reply->errorString().toHtmlEscaped()));
    return;
  }
  // After redirects the page's own address resolves its relative links.
  url_ = reply->url();
  pageView->document()->setBaseUrl(url_);
  pageView->setHtml(QString::fromUtf8(body));
}

void TMediaFrame::LinkClicked(const QUrl& link) {
  const QUrl target = url_.resolved(link);
  if (target.scheme() == QLatin1String("http") || target.scheme() == QLatin1String("https")) {
    if (target.matches(url_, QUrl::RemoveFragment) && target.hasFragment()) {
      pageView->scrollToAnchor(target.fragment());
      return;
    }
    Navigate(target);
  } else {
    ShellOpen(target.toString());
  }
}

}  // namespace tamlor::wikilex
