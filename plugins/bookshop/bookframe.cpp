/*
 * Searches a book service for grammars of the active language and shows the hits as an HTML page
 * in an embedded browser. A language change only marks the page as out of date; selecting the tab
 * starts BuildBookPage, which opens the page file and requests the first result page. Each reply
 * comes back through ReplyArrived, which appends rows to the open file and either requests the
 * next page or calls Finish to close and show it. generation_ ties a reply to the search that
 * asked for it.
 */
#include "plugins/bookshop/bookframe.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVBoxLayout>
#include <charconv>
#include <cstring>
#include <pugixml.hpp>
#include <stdexcept>

#include "plugins/framework/downloads.h"
#include "plugins/framework/pluginsettings.h"
#include "ui/browserframe.h"
#include "ui/sysenv.h"
#include "ui/texthelpers.h"

namespace tamlor::amazon {

namespace {

// pugixml answers a missing node with an empty string, so an element absent from the reply becomes
// an empty field.
QString Text(const pugi::xml_node& node) { return QString::fromUtf8(node.child_value()); }

// The reply's items element: the second child element of the root.
pugi::xml_node ItemsElement(const pugi::xml_document& doc) {
  int n = 0;
  for (pugi::xml_node child : doc.document_element().children()) {
    if (child.type() == pugi::node_element && ++n == 2) return child;
  }
  // The empty node tests false, which ReplyArrived takes as a reply without items.
  return {};
}

// Deeper reviews are not handed to the HTML reader, which nests as they do.
constexpr int kMaxReviewNesting = 64;

// An address from a reply, fit for an attribute of the page: only http and
// https addresses are kept.
QString SafeAddress(const QString& address) {
  // A relative address has no scheme and is dropped like any foreign one. Callers get an empty
  // string, which BookLine uses to leave the picture out.
  const QString scheme = QUrl(address).scheme().toLower();
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return {};
  return HtmlEscape(address);
}

}  // namespace

// The value each member has from construction is handed to ReadPluginSetting along with its key,
// and the result replaces it.
TBookShopSettings TBookShopSettings::Read() {
  TBookShopSettings s;
  const QString group = QStringLiteral("TamlorAmazon");
  s.endpoint = ReadPluginSetting(group, QStringLiteral("endpoint"), s.endpoint);
  s.subscriptionKey =
      ReadPluginSetting(group, QStringLiteral("subscriptionkey"), s.subscriptionKey);
  s.associateTag = ReadPluginSetting(group, QStringLiteral("associatetag"), s.associateTag);
  s.homePage = ReadPluginSetting(group, QStringLiteral("homepage"), s.homePage);
  s.siteName = ReadPluginSetting(group, QStringLiteral("sitename"), s.siteName);
  return s;
}

// child() returns the first element of a name, so a book with several authors or editorial reviews
// keeps only the first of each.
TBook ReadBook(const pugi::xml_node& item) {
  TBook b;
  b.picture = Text(item.child("SmallImage").child("URL"));
  b.detailPage = Text(item.child("DetailPageURL"));
  const pugi::xml_node attributes = item.child("ItemAttributes");
  b.author = Text(attributes.child("Author"));
  b.title = Text(attributes.child("Title"));
  b.publisher = Text(attributes.child("Publisher"));
  b.publicationDate = Text(attributes.child("PublicationDate"));
  b.isbn = Text(attributes.child("ISBN"));
  b.review = Text(item.child("EditorialReviews").child("EditorialReview").child("Content"));
  return b;
}

// The whole text must be a number that is not negative: "120" gives 120, while "120 " and "-5"
// give 0. With 0 the row limit is 0 too and no row is written.
int ReadTotalResults(const char* text) {
  int value = 0;
  const char* end = text + std::strlen(text);
  const auto [p, ec] = std::from_chars(text, end, value);
  return ec == std::errc() && p == end && value >= 0 ? value : 0;
}

// Unlike ReadTotalResults, this accepts trailing characters: "7 x" gives 7. A result of 0 makes
// ReplyArrived stop after the first page.
int ReadTotalPages(const char* text) {
  int value = 0;
  const auto [p, ec] = std::from_chars(text, text + std::strlen(text), value);
  return ec == std::errc() && value >= 0 ? value : 0;
}

QString BookLine(const TBook& book, int number, int totalResults) {
  const QString detail = SafeAddress(book.detailPage);
  const QString picture = SafeAddress(book.picture);
  QString picturePart;
  if (!picture.isEmpty())
    picturePart =
        QStringLiteral("<br><a href=\"%1\"><img border=\"0\" src=\"%2\"></a>").arg(detail, picture);
  // The review is HTML from the reply: only its text goes into the page. A
  // review nested too deep for the HTML reader loses its tags plainly.
  static const QRegularExpression kTag(QStringLiteral("<[^>]*>"));
  const QString text = HtmlNestingDepth(book.review.toUtf8(), kMaxReviewNesting) > kMaxReviewNesting
                           ? QString(book.review).replace(kTag, QStringLiteral(" ")).simplified()
                           : QTextDocumentFragment::fromHtml(book.review).toPlainText();
  // Escaping comes after the conversion to plain text, because that conversion turns entities such
  // as &lt; back into characters the page would read as markup.
  const QString review = HtmlEscape(text);
  return QStringLiteral(
             "<tr><td valign=\"top\"><p class=\"mini\">[%1/%2]%3</p></td><td valign=\"top\"><p>%4. "
             "<b><a href=\"%5\">%6</a>.</b><br><i>%7, %8. ISBN: %9</i><br><span class=\"mini\" "
             "style=\"font-color:#000000;\">%10</span></p><hr size=\"1\" noshade></td></tr>")
      .arg(QString::number(number), QString::number(totalResults), picturePart,
           HtmlEscape(book.author), detail, HtmlEscape(book.title), HtmlEscape(book.publisher),
           HtmlEscape(book.publicationDate), HtmlEscape(book.isbn))
      .arg(review);
}

TMediaFrame::TMediaFrame(QWidget* parent, TBookShopSettings settings, QString pageFile)
    : TMediaFrameBase(parent), pageFile_(std::move(pageFile)), settings_(std::move(settings)) {
  broker_.SenderName = "LanguageBooks";
  broker_.TabCaption = u"Books at Ama&zon";
  broker_.Info = u"This plugin shows books at Amazon for the active language.";
  broker_.IconIndex = 15;
  broker_.OnLanguageChange = [this](void* sender, const std::string& comobject,
                                    const std::string& comstring, const std::u16string& sil,
                                    const std::u16string& verb,
                                    const std::u16string& friendlyname) {
    DoLanguageChange(sender, comobject, comstring, sil, verb, friendlyname);
  };
  broker_.OnSelectTab = [this](void* sender) { DoSelectTab(sender); };
  // Creates the folder early, as opening the page file in BuildBookPage does not create missing
  // folders.
  QDir().mkpath(QFileInfo(pageFile_).absolutePath());

  resize(443, 277);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The frame is the Qt parent and deletes the browser with itself.
  pageBrowser = new Tbrowserframe(TBrowserFrameSettings{}, this);
  pageBrowser->setObjectName(QStringLiteral("browserframe1"));
  layout->addWidget(pageBrowser);
  downloader_ = std::make_unique<TFileDownloader>();
}

TMediaFrame::~TMediaFrame() {
  // The callback captures this, so it is removed before Abort; nothing the downloader does from
  // here on can call into a frame being destroyed.
  downloader_->OnDone = nullptr;
  downloader_->Abort();
  if (out_.isOpen()) out_.close();
  QFile::remove(pageFile_ + QStringLiteral(".xml"));
  QFile::remove(pageFile_);
}

void TMediaFrame::DoLanguageChange(void*, const std::string&, const std::string&,
                                   const std::u16string& sil, const std::u16string&,
                                   const std::u16string& friendlyname) {
  // A repeated notice for the same language keeps the finished page. A new language starts no
  // download here; that waits for the next DoSelectTab.
  if (sil == sil_) return;
  pageLoaded_ = false;
  sil_ = sil;
  languageName_ = QString::fromStdU16String(friendlyname);
}

void TMediaFrame::DoSelectTab(void*) {
  if (pageLoaded_) return;
  // Set when the search starts, not when it ends, so selecting the tab again during a search does
  // not restart it.
  pageLoaded_ = true;
  BuildBookPage();
}

QString TMediaFrame::PageHead() const {
  return QStringLiteral(
             "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"
             "<link rel=\"stylesheet\" href=\"style.css\"><title>%1</title></head><body>")
      .arg(HtmlEscape(languageName_));
}

QString TMediaFrame::RequestAddress(int page) const {
  // Percent-encoding yields pure ASCII, so fromLatin1 loses nothing, and characters such as & in a
  // value cannot end its parameter.
  const auto enc = [](const QString& s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); };
  // The four values go in with one arg() call because they contain percent signs themselves: the
  // blank before "grammar" becomes %20, which a later arg() could take for a place marker. The
  // endpoint stays outside the call for the same reason.
  return settings_.endpoint +
         QStringLiteral(
             "/onca/"
             "xml?Service=AWSECommerceService&SubscriptionId=%1&Operation=ItemSearch&Keywords=%2"
             "&SearchIndex=Books&ResponseGroup=Medium&version=2004-11-10&AssociateTag=%3&ItemPage=%"
             "4"
             "&Availability=Available&Condition=All&MerchantId=Amazon")
             .arg(enc(settings_.subscriptionKey), enc(languageName_ + QStringLiteral(" grammar")),
                  enc(settings_.associateTag), QString::number(page));
}

void TMediaFrame::WriteLine(const QString& line) { out_.write(line.toUtf8() + "\r\n"); }

// Starts a new page and returns while the search is still running; out_ stays open for the replies
// to append to until Finish closes it.
void TMediaFrame::BuildBookPage() {
  // A search still running for an earlier language is dropped.
  ++generation_;
  // Detached before Abort so that dropping the old search cannot call ReplyArrived; the raised
  // generation_ turns away a late reply as well.
  downloader_->OnDone = nullptr;
  downloader_->Abort();
  if (out_.isOpen()) out_.close();
  out_.setFileName(pageFile_);
  if (!out_.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw std::runtime_error("Cannot create file " + pageFile_.toStdString());
  searching_ = true;
  WriteLine(PageHead());
  WriteLine(QStringLiteral("<H1>Books at Amazon</H1>"));
  WriteLine(QStringLiteral("<p>Books at <a href=\"%1\">Amazon</a> for <b>%2</b> language.</p>")
                .arg(SafeAddress(settings_.homePage), HtmlEscape(languageName_)));
  FetchResultPage(1);
}

void TMediaFrame::FetchResultPage(int page) {
  const QString replyFile = pageFile_ + QStringLiteral(".xml");
  // Pages share one reply file. Without the removal, a failed download could leave the previous
  // page to be read a second time.
  QFile::remove(replyFile);
  const unsigned generation = generation_;
  // The generation is captured by value, so it keeps the number of this search when generation_
  // moves on. The success flag is ignored: ReplyArrived goes by LimitText and by whether the file
  // can be read.
  downloader_->OnDone = [this, page, generation](bool) { ReplyArrived(page, generation); };
  downloader_->Download(RequestAddress(page), replyFile);
}

void TMediaFrame::ReplyArrived(int page, unsigned generation) {
  // Must come first: out_ and the counters now belong to a newer search.
  if (generation != generation_) return;
  // A reply stopped by a limit says so (the address carries the key; the
  // endpoint names the server).
  if (!downloader_->LimitText.isEmpty()) {
    // The table is opened by the first reply, so there is one to close only on later pages.
    if (page > 1) WriteLine(QStringLiteral("</table>"));
    WriteLine(QStringLiteral("<p>The book search at %1 was stopped: %2.</p>")
                  .arg(HtmlEscape(settings_.endpoint), HtmlEscape(downloader_->LimitText)));
    WriteLine(PageFoot());
    return Finish();
  }
  pugi::xml_document doc;
  const QByteArray replyFile = QFile::encodeName(pageFile_ + QStringLiteral(".xml"));
  const bool read = doc.load_file(replyFile.constData());
  const pugi::xml_node items = read ? ItemsElement(doc) : pugi::xml_node();
  // Totals, limit and row count are set from the first reply alone and hold for the whole search.
  if (page == 1) {
    if (!items) {
      WriteLine(QStringLiteral("No books found at ") + HtmlEscape(settings_.siteName));
      return Finish();
    }
    totalResults_ = ReadTotalResults(items.child_value("TotalResults"));
    totalPages_ = ReadTotalPages(items.child_value("TotalPages"));
    limit_ = std::min(kMaxBooks, totalResults_);
    count_ = 0;
    WriteLine(QStringLiteral("<table border=\"0\">"));
  }
  // A later reply that cannot be read ends the list with the rows so far;
  // so does a reply without items, whatever page count the server gave.
  if (items && WriteRows(items) && page < totalPages_) return FetchResultPage(page + 1);
  WriteLine(QStringLiteral("</table>"));
  WriteLine(PageFoot());
  Finish();
}

// Returns true only when another page is worth requesting: this one gave at least one row and the
// limit is not reached. count_ runs on across pages, so with a limit of 25 and ten books a page
// the third call writes rows 21 to 25 and returns false.
bool TMediaFrame::WriteRows(const pugi::xml_node& items) {
  int written = 0;
  for (pugi::xml_node child : items.children()) {
    if (count_ >= limit_) return false;
    // The items element also holds entries such as TotalResults, which are passed over.
    if (child.type() == pugi::node_element && std::strcmp(child.name(), "Item") == 0) {
      WriteLine(BookLine(ReadBook(child), count_ + 1, totalResults_));
      ++count_;
      ++written;
    }
  }
  return written > 0 && count_ < limit_;
}

void TMediaFrame::Finish() {
  // Closing first writes out buffered text, so the browser reads the complete page.
  out_.close();
  QFile::remove(pageFile_ + QStringLiteral(".xml"));
  searching_ = false;
  pageBrowser->ShowFile(pageFile_);
}

}  // namespace tamlor::amazon
