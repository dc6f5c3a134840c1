// The LanguageBooks tab: up to 25 books about the grammar of the selected
// language, found with the item search of an online book shop's web service
// and written as the page "amazon.html" in the per-user HTML folder. The
// search runs when the tab is brought to the front after the language
// changed. Its requests go through the internet helpers, on the event loop
// with a time-out, so the window keeps responding while they run.
#pragma once

#include <QFile>
#include <QString>
#include <memory>
#include <string>

#include "plugins/framework/media_form.h"

namespace pugi {
class xml_node;
}

namespace tamlor {
class Tbrowserframe;
class TFileDownloader;
}  // namespace tamlor

namespace tamlor::amazon {

inline constexpr int kMaxBooks = 25;

// The plug-in's settings (group "plugins/TamlorAmazon" of the program's
// settings file). The subscription key is never written to a page or a log.
struct TBookShopSettings {
  QString endpoint = QStringLiteral("https://webservices.amazon.com");  // scheme and host
  QString subscriptionKey = QStringLiteral("QW7PLM2RTB5HNC8VYE6K");
  QString associateTag = QStringLiteral("tamlor-20");
  QString homePage = QStringLiteral("https://www.amazon.com");
  QString siteName = QStringLiteral("Amazon");

  static TBookShopSettings Read();
};

// What a book line shows, as read from one "Item" of a reply.
struct TBook {
  QString picture, detailPage, author, title, publisher, publicationDate, isbn, review;
};
TBook ReadBook(const pugi::xml_node& item);
// "TotalResults": the whole text as a decimal integer, else 0.
int ReadTotalResults(const char* text);
// "TotalPages": the leading decimal digits, 0 when there are none.
int ReadTotalPages(const char* text);
// One row of the page's table; number counts from 1. Remote texts are
// escaped, the review is reduced to plain text and addresses other than
// http and https are dropped, so that nothing from a reply runs in the page.
QString BookLine(const TBook& book, int number, int totalResults);

class TMediaFrame : public TMediaFrameBase {
 public:
  TMediaFrame(QWidget* parent, TBookShopSettings settings, QString pageFile);
  ~TMediaFrame() override;

  void DoLanguageChange(void* sender, const std::string& comobject, const std::string& comstring,
                        const std::u16string& sil, const std::u16string& verb,
                        const std::u16string& friendlyname);
  void DoSelectTab(void* sender);

  QString PageHead() const;
  static QString PageFoot() { return QStringLiteral("</body></html>"); }
  // Starts writing the page file; the page is shown when it is complete.
  // Throws std::runtime_error when the page file cannot be created.
  void BuildBookPage();
  // The address of one result page (from 1).
  QString RequestAddress(int page) const;

  // The downloads of the search (their size and time limits).
  TFileDownloader& Downloader() { return *downloader_; }

  bool PageLoaded() const { return pageLoaded_; }
  bool Searching() const { return searching_; }
  const QString& PageFile() const { return pageFile_; }

  Tbrowserframe* pageBrowser = nullptr;

 private:
  void FetchResultPage(int page);
  void ReplyArrived(int page, unsigned generation);
  // Writes the rows of one reply's items element; false when the page is full.
  bool WriteRows(const pugi::xml_node& items);
  void WriteLine(const QString& line);
  void Finish();

  bool pageLoaded_ = false;
  std::u16string sil_ = u"nolanguage";
  QString languageName_;
  QString pageFile_;
  TBookShopSettings settings_;
  std::unique_ptr<TFileDownloader> downloader_;
  QFile out_;
  bool searching_ = false;
  unsigned generation_ = 0;
  int totalResults_ = 0, totalPages_ = 0, limit_ = 0, count_ = 0;
};

}  // namespace tamlor::amazon
