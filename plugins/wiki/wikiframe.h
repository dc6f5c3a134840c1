// The Wikilex tab: the selected verb's printable page of an online wiki
// dictionary, loaded when the tab is brought to the front after the verb or
// the language changed. The page is fetched off the window's thread (the
// event loop's network access, with a time-out) and shown in a viewer that
// runs no script; links inside the dictionary are followed in the tab.
#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <string>

#include "plugins/framework/media_form.h"

#include <QNetworkReply>

class QNetworkAccessManager;
class QTextBrowser;

namespace tamlor::wikilex {

// The setting "plugins/Wikilex/endpoint" (scheme and host) and its default.
inline constexpr char kDefaultEndpoint[] = "https://en.wiktionary.org";

// What a page may be: a dictionary page is a few hundred kilobytes and comes
// in seconds; the viewer lays out nesting recursively.
inline constexpr qint64 kMaxPageBytes = 8 * 1024 * 1024;
inline constexpr int kPageDeadlineMs = 60000;
inline constexpr int kMaxPageNesting = 256;

// The verb as the lookup address carries it: UTF-8, letters, digits and
// * @ . _ - $ ! ' ( ) unchanged, a space as "+", every other byte as "%xx"
// with lower-case hexadecimal digits.
QByteArray EncodeVerb(const std::u16string& verb);
// endpoint + "/w/index.php?title=<encoded verb>&printable=yes".
QString LookupAddress(const QString& endpoint, const std::u16string& verb);

class TMediaFrame : public TMediaFrameBase {
 public:
  explicit TMediaFrame(QWidget* parent, const QString& endpoint);
  ~TMediaFrame() override;

  void DoLanguageChange(void* sender, const std::string& comobject, const std::string& comstring,
                        const std::u16string& sil, const std::u16string& verb,
                        const std::u16string& friendlyname);
  void DoSelectTab(void* sender);

  // Loads an address into the viewer; a running load is dropped. A page
  // larger than kMaxPageBytes, one that has not arrived after kPageDeadlineMs
  // or one nested deeper than kMaxPageNesting is not shown: the viewer says
  // which limit the address exceeded.
  void Navigate(const QUrl& url);
  // Where a clicked link goes: a page of the web (http, https) into the tab,
  // mailto to the desktop; any other scheme nowhere.
  void LinkClicked(const QUrl& link);

  // The time a page may take as a whole (kPageDeadlineMs at first).
  int PageDeadlineMs = kPageDeadlineMs;

  bool PageLoaded() const { return pageLoaded_; }
  // The address of the page shown or being loaded.
  const QUrl& CurrentUrl() const { return url_; }
  bool Loading() const { return reply_ != nullptr; }

  QWidget* pagePanel = nullptr;
  // Shows pictures only from the program's data folder: a remote page cannot
  // show the user's own files.
  QTextBrowser* pageView = nullptr;

 private:
  // The body read so far, and the limit that stopped the load (empty when none did).
  void LoadFinished(QNetworkReply* reply, const QByteArray& body, const QString& stopped);
  void ShowError(const QString& reason);

  bool pageLoaded_ = false;
  std::u16string verb_;
  std::u16string sil_ = u"nolanguage";
  std::u16string friendlyName_;
  QString endpoint_;
  QUrl url_;
  QNetworkAccessManager* manager_ = nullptr;
  QPointer<QNetworkReply> reply_;
};

}  // namespace tamlor::wikilex
