/*
 * Builds a complete HTML page from a heading and a body, writes it to a file and has the browser
 * frame show it. A language change enters through the broker's handler, which stores the message
 * in the protected fields, asks the derived view for a body through Collect() and hands both to
 * the page. A message with the same language and verb as the last one does nothing.
 */
#include "plugins/framework/pluginpage.h"

#include <QDir>
#include <QFile>
#include <QVBoxLayout>
#include <stdexcept>

#include "ui/browserframe.h"
#include "ui/sysenv.h"
#include "ui/texthelpers.h"

namespace tamlor {
namespace {

constexpr char kHead[] =
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"
    "<link rel=\"stylesheet\" href=\"style.css\"><style type=\"text/css\"><!--ul {display: "
    "inline;font-size: 8pt}li {font-size: 8pt}.my {height: auto; width: 100%; "
    "border-bottom-width: 1px; border-bottom-style: solid; border-bottom-color: #999999; "
    "text-align: left; background-color: #C6DBF7;}a {text-decoration: underline; "
    "color:#000000; }--></style></head><body>";

}  // namespace

TPluginPage::TPluginPage(const QString& fileName) {
  const QString folder = GetDataFolder() + QStringLiteral("html/");
  QDir().mkpath(folder);
  fileName_ = folder + ProcessFileName(fileName);
}

TPluginPage::~TPluginPage() { QFile::remove(fileName_); }

void TPluginPage::Write(Tbrowserframe* frame, const QString& title, const QString& verb,
                        const QString& body, const QString& emptyBody) const {
  const QString content =
      QStringLiteral("<h2>%1 : %2</h2>").arg(HtmlEscape(title), HtmlEscape(verb)) +
      (body.isEmpty() ? emptyBody : body);
  QFile f(fileName_);
  // An earlier, longer page must be cut off first, or its tail would follow the new one.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw std::runtime_error("Cannot write " + fileName_.toStdString());
  // ASCII with character references: valid UTF-8, and read alike by the
  // built-in viewer, which takes a page's bytes as 8-bit text.
  const std::string ascii = WideToHtmlAscii(content);
  const QByteArray bytes =
      QByteArray(kHead) + "\r\n" + QByteArray::fromStdString(ascii) + "\r\n</body></html>\r\n";
  // QFile buffers its output, so an error such as a full disk may show only at the flush; both are
  // checked before the frame is given the file.
  if (f.write(bytes) != bytes.size() || !f.flush())
    throw std::runtime_error("Cannot write " + fileName_.toStdString());
  f.close();
  if (frame) frame->ShowFile(fileName_);
}

TPageMediaFrame::TPageMediaFrame(QWidget* parent, const QString& pageFileName,
                                 const QString& emptyBody)
    : TMediaFrameBase(parent), page_(pageFileName), emptyBody_(emptyBody) {
  setObjectName(QStringLiteral("MediaFrame"));
  resize(443, 277);
  // The handler is only stored here. It must not run before the derived object is built, since it
  // uses pageBrowser and the pure virtual Collect().
  broker_.OnLanguageChange = [this](void*, const std::string& comobject,
                                    const std::string& comstring, const std::u16string& sil,
                                    const std::u16string& verb,
                                    const std::u16string& friendlyname) {
    DoLanguageChange(comobject, comstring, QString::fromStdU16String(sil),
                     QString::fromStdU16String(verb), QString::fromStdU16String(friendlyname));
  };
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  pageBrowser = new Tbrowserframe(TBrowserFrameSettings{}, this);
  pageBrowser->setObjectName(QStringLiteral("browserframe1"));
  layout->addWidget(pageBrowser);
}

void TPageMediaFrame::DoLanguageChange(const std::string& comobject, const std::string& comstring,
                                       const QString& sil, const QString& verb,
                                       const QString& friendlyname) {
  // silcode_ starts as "nolanguage", so a first message gets through even when its code and verb
  // are empty.
  if (sil == silcode_ && verb == verb_) return;
  silcode_ = sil;
  verb_ = verb;
  comobject_ = comobject;
  stringdata_ = comstring;
  languageName_ = friendlyname;
  // Collect() takes no arguments, so the fields it may read must be stored first. It runs before
  // Write opens the file: if it throws, the earlier page stays.
  page_.Write(pageBrowser, languageName_, verb_, Collect(), emptyBody_);
}

}  // namespace tamlor
