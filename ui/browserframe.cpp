/*
 * Shows local HTML pages under a tool bar for refreshing, printing and copying, in either a web
 * view or a built-in text viewer. ShowFile stores the page's path and folder, which reloading,
 * copying and link handling read later. If the web view cannot load the page, the viewer takes its
 * place; it gets the page as text that has been limited, patched and mirrored beforehand. Links
 * from both engines are brought back to the form used in the page, offered to OpenExternalLink,
 * and otherwise sent by ProcessLink to the help, the verb link callback or the general link
 * callback.
 */
#include "ui/browserframe.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/helptopics.h"
#include "ui/html2pmwiki.h"
#include "ui/osversion.h"
#include "ui/prompter.h"
#include "ui/shellopen.h"
#include "ui/texthelpers.h"

#if TAMLOR_WITH_WEBENGINE
#include <QEventLoop>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#endif

namespace tamlor {
namespace {

// What the built-in viewer is given: it lays nested elements out
// recursively, and a page is read whole. The program's pages are far below.
constexpr qint64 kMaxViewerPageBytes = 16 * 1024 * 1024;
constexpr int kMaxViewerNesting = 512;

// The body of a page file as UTF-8 HTML: the pages are ASCII with
// character references, which become the characters themselves.
QByteArray PageBody(const QString& fileName) {
  QFile f(fileName);
  if (!f.open(QIODevice::ReadOnly)) return {};
  // Latin-1 turns each byte into one character, so this step cannot fail whatever the file holds.
  QString html = QString::fromLatin1(f.readAll());
  const qsizetype body = html.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
  if (body >= 0) {
    const qsizetype open = html.indexOf(QLatin1Char('>'), body);
    // Drops everything through the end of the opening body tag; if that tag is never closed,
    // nothing is left.
    html.remove(0, open < 0 ? html.size() : open + 1);
  }
  const qsizetype end = html.lastIndexOf(QLatin1String("</body"), -1, Qt::CaseInsensitive);
  if (end >= 0) html.truncate(end);
  // Seven digits at most keep toUInt from overflowing; a longer reference stays as it is written.
  static const QRegularExpression kReference(QStringLiteral("&#([0-9]{1,7});"));
  QString out;
  qsizetype at = 0;
  for (QRegularExpressionMatchIterator it = kReference.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const uint code = m.captured(1).toUInt();
    out += html.mid(at, m.capturedStart() - at);
    // Markup characters stay references.
    if (code < 0x20 || code == '<' || code == '>' || code == '&' || code == '"' ||
        code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) {
      // Control codes, surrogate halves and values past 0x10FFFF are no characters of a text and
      // stay as written too.
      out += m.captured();
    } else {
      const char32_t c = code;
      out += QString::fromUcs4(&c, 1);
    }
    at = m.capturedEnd();
  }
  out += html.mid(at);
  out.replace(QLatin1String("&nbsp;"), QStringLiteral(" "));
  // The named references of letters ("&eacute;") too; markup ones stay.
  static const QRegularExpression kNamed(QStringLiteral("&([A-Za-z][A-Za-z0-9]{1,8});"));
  QString letters;
  at = 0;
  for (QRegularExpressionMatchIterator it = kNamed.globalMatch(out); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    letters += out.mid(at, m.capturedStart() - at);
    const QString name = m.captured(1);
    // Qt's own HTML parser decodes the name. Only a result of one UTF-16 unit is taken, so an
    // unknown name stays as written, and a resulting "&" is refused because it would start a new
    // reference in the output.
    const QString decoded = name == QLatin1String("amp") || name == QLatin1String("lt") ||
                                    name == QLatin1String("gt") || name == QLatin1String("quot")
                                ? QString()
                                : QTextDocumentFragment::fromHtml(m.captured()).toPlainText();
    letters += decoded.size() == 1 && decoded != QLatin1String("&") ? decoded : m.captured();
    at = m.capturedEnd();
  }
  letters += out.mid(at);
  return letters.toUtf8();
}

// One setup function is shared by all frames of the process. While it is empty, ChoosePrinter asks
// the user; once set, it configures each new printer and the dialog is skipped.
std::function<void(QPrinter&)>& PrinterSetup() {
  static std::function<void(QPrinter&)> setup;
  return setup;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Only the text is put in capitals, so prefix must be given in capitals. A text shorter than the
// prefix just compares unequal.
bool StartsWithNoCase(const QByteArray& text, const char* prefix) {
  return text.left(static_cast<qsizetype>(qstrlen(prefix))).toUpper() == prefix;
}

// Removes the first occurrence of part from text (letter case ignored);
// false when there is none.
bool RemoveNoCase(QByteArray& text, const QByteArray& part) {
  // An empty part would be found at position 0 and reported as removed.
  if (part.isEmpty()) return false;
  // The position found in the lower-case copies is valid in text itself, because
  // QByteArray::toLower changes ASCII letters only and keeps the length.
  const qsizetype at = text.toLower().indexOf(part.toLower());
  if (at < 0) return false;
  text.remove(at, part.size());
  return true;
}

}  // namespace

#if TAMLOR_WITH_WEBENGINE
// What the web view's host says about its chrome.
struct TEnhancedWebBrowserUI {
  bool EnableScrollBars = true;
  bool EnableFlatScrollBars = false;
  bool EnableContextMenu = true;
  bool Enable3DBorder = true;
};

// The page object that asks the frame about every navigation.
class TBrowserPage : public QWebEnginePage {
 public:
  TBrowserPage(Tbrowserframe* frame, QObject* parent) : QWebEnginePage(parent), frame_(frame) {}

 protected:
  // BeforeNavigate returns true when the frame takes the link over, and the view must then stay
  // where it is, hence the negation. The address is passed percent-encoded because the frame
  // decodes it itself.
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
    return !frame_->BeforeNavigate(url.toEncoded());
  }

 private:
  Tbrowserframe* frame_;
};

class TWebBrowserWithUI : public QWebEngineView {
 public:
  TWebBrowserWithUI(Tbrowserframe* frame, QWidget* parent) : QWebEngineView(parent) {
    // The page is a child of the view and goes with it; the frame is only pointed to and has to
    // outlive both.
    setPage(new TBrowserPage(frame, this));
  }
  // Changes to these settings take effect only when ApplyUISettings is called.
  TEnhancedWebBrowserUI UISettings;
  // The flat scroll bars and the 3D border have no counterpart in this view.
  void ApplyUISettings() {
    setContextMenuPolicy(UISettings.EnableContextMenu ? Qt::DefaultContextMenu : Qt::NoContextMenu);
    settings()->setAttribute(QWebEngineSettings::ShowScrollBars, UISettings.EnableScrollBars);
  }
};
#endif

// ---- THtmlViewer ----------------------------------------------------------

THtmlViewer::THtmlViewer(QWidget* parent) : QTextBrowser(parent) {
  // The viewer must not follow links by itself; anchorClicked is still emitted, and the frame
  // decides what happens.
  setOpenLinks(false);
  setOpenExternalLinks(false);
  QPalette p = palette();
  p.setColor(QPalette::Base, Qt::white);
  setPalette(p);
  // The viewer resolves the clicked link against the page; report it as the
  // page wrote it instead: the link under the mouse press, or the link the
  // keyboard focus is on.
  connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    QString link = pressedLink_;
    if (link.isEmpty()) link = textCursor().charFormat().anchorHref();
    if (link.isEmpty()) link = url.toString();
    // Forgotten after use, so that a link opened later by keyboard is not reported as this one.
    pressedLink_.clear();
    emit hotSpotClicked(link);
  });
}

void THtmlViewer::mousePressEvent(QMouseEvent* event) {
  // Noted before the base class handles the press, because the click signal carries only the
  // resolved address.
  pressedLink_ = anchorAt(event->position().toPoint());
  QTextBrowser::mousePressEvent(event);
}

void THtmlViewer::keyPressEvent(QKeyEvent* event) {
  // A key press makes an earlier mouse press irrelevant; the link is then taken from the text
  // cursor.
  pressedLink_.clear();
  QTextBrowser::keyPressEvent(event);
}

// ---- Tbrowserframe --------------------------------------------------------

Tbrowserframe::Tbrowserframe(const TBrowserFrameSettings& settings, QWidget* owner)
    : QWidget(owner), helpFolder_(settings.helpFolder) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  placeholderPanel = new QWidget(this);
  placeholderPanel->hide();
  // This panel holds the tool bar and, below it, whichever browser widget CreateBrowser adds, so a
  // replacement appears in the same place.
  contentPanel = new QWidget(this);
  outer->addWidget(contentPanel);
  auto* layout = new QVBoxLayout(contentPanel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  toolBar = new QToolBar(contentPanel);
  toolBar->setIconSize(QSize(16, 16));
  layout->addWidget(toolBar);

  QStyle* s = style();
  auto button = [this, s](QStyle::StandardPixmap icon, const QString& text) {
    QAction* a = toolBar->addAction(s->standardIcon(icon), text);
    a->setToolTip(text);
    return a;
  };
  btnBack = button(QStyle::SP_ArrowBack, QStringLiteral("Back"));
  btnForward = button(QStyle::SP_ArrowForward, QStringLiteral("Forward"));
  toolBar->addSeparator();
  btnRefresh = button(QStyle::SP_BrowserReload, QStringLiteral("Refresh content"));
  toolBar->addSeparator();
  btnPreview = button(QStyle::SP_FileDialogContentsView, QStringLiteral("Print preview"));
  btnPrint = button(QStyle::SP_DialogSaveButton, QStringLiteral("Print"));
  toolBar->addSeparator();
  btnCopy = button(QStyle::SP_FileDialogDetailedView, QStringLiteral("Copy to clipboard"));
  btnWikiCopy = button(QStyle::SP_FileDialogListView, QStringLiteral("Copy in PMWiki format"));
  connect(btnBack, &QAction::triggered, this, [this] { BackBtnClick(); });
  connect(btnForward, &QAction::triggered, this, [this] { ForwardBtnClick(); });
  connect(btnRefresh, &QAction::triggered, this, [this] { ToolButton4Click(); });
  connect(btnPreview, &QAction::triggered, this, [this] { ToolButton1Click(); });
  connect(btnPrint, &QAction::triggered, this, [this] { ToolButton2Click(); });
  connect(btnCopy, &QAction::triggered, this, [this] { btnCopyClick(); });
  connect(btnWikiCopy, &QAction::triggered, this, [this] { btnWikiCopyClick(); });

  // Type 1 asks for the web view, 2 for the viewer, and other values decide by system version.
  // CreateBrowser still turns to the viewer in a build without a web view.
  switch (settings.browserType) {
    case 1: kind_ = kWebBrowser; break;
    case 2: kind_ = kHtmlViewer; break;
    default: kind_ = IsWindows2000OrLater() ? kWebBrowser : kHtmlViewer;
  }
  // Has to come last: it adds to the panel's layout and touches the Back and Forward buttons.
  CreateBrowser();
}

Tbrowserframe::~Tbrowserframe() = default;

bool Tbrowserframe::WebBrowserAvailable() { return TAMLOR_WITH_WEBENGINE != 0; }

void Tbrowserframe::SetPrinterSetup(std::function<void(QPrinter&)> setup) {
  PrinterSetup() = std::move(setup);
}

std::unique_ptr<QPrinter> Tbrowserframe::MakePrinter() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (PrinterSetup()) PrinterSetup()(*printer);
  return printer;
}

bool Tbrowserframe::ChoosePrinter(QPrinter& printer) {
  if (PrinterSetup()) return true;  // the printer was chosen already
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(QStringLiteral("Print"));
  return dialog.exec() == QDialog::Accepted;
}

void Tbrowserframe::ReportPrintFailure(const QPrinter& printer) {
  // Only the printer's error state leads to a message; it is read after printing.
  if (printer.printerState() != QPrinter::Error) return;
  Prompt p;
  p.kind = PromptKind::Error;
  p.caption = QCoreApplication::applicationName();
  p.text =
      printer.outputFileName().isEmpty()
          ? QStringLiteral("The page could not be printed on %1.").arg(printer.printerName())
          : QStringLiteral("The page could not be printed into %1.").arg(printer.outputFileName());
  Ask(this, p);
}

// Both old widgets go first, so afterwards just one of viewer_ and web_ is set, matching kind_.
// Other methods rely on this when they cast web_ or test viewer_.
void Tbrowserframe::CreateBrowser() {
  delete viewer_;
  viewer_ = nullptr;
  delete web_;
  web_ = nullptr;
  if (kind_ == kWebBrowser) {
#if TAMLOR_WITH_WEBENGINE
    auto* web = new TWebBrowserWithUI(this, contentPanel);
    web->setObjectName(QStringLiteral("iebrowser"));
    web->UISettings.EnableScrollBars = true;
    web->UISettings.EnableFlatScrollBars = true;
    web->UISettings.Enable3DBorder = false;
    web->UISettings.EnableContextMenu = false;
    web->ApplyUISettings();
    connect(web, &QWebEngineView::loadFinished, this, [this](bool ok) { WebLoadFinished(ok); });
    connect(web, &QWebEngineView::urlChanged, this, [this, web] {
      btnBack->setEnabled(web->history()->canGoBack());
      btnForward->setEnabled(web->history()->canGoForward());
    });
    connect(web->page(), &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
              // Put off until the event loop runs, because FallBack deletes the view whose page is
              // emitting this signal.
              if (status != QWebEnginePage::NormalTerminationStatus)
                QTimer::singleShot(0, this, [this] { FallBack(); });
            });
    contentPanel->layout()->addWidget(web);
    web_ = web;
#else
    // This build has no web view: the built-in viewer stands in for good.
    kind_ = kHtmlViewer;
#endif
  }
  // Not an else branch: in a build without a web view the block above has just changed kind_.
  if (kind_ == kHtmlViewer) {
    viewer_ = new THtmlViewer(contentPanel);
    connect(viewer_, &THtmlViewer::hotSpotClicked, this,
            [this](const QString& link) { BrowserHotSpotClick(link); });
    contentPanel->layout()->addWidget(viewer_);
  }
  btnBack->setVisible(false);
  btnForward->setVisible(false);
}

void Tbrowserframe::FallBack() {
  // A second call does nothing, so a viewer already in use is not replaced. The new viewer is
  // empty until ShowInViewer fills it.
  if (kind_ == kHtmlViewer) return;
  kind_ = kHtmlViewer;
  CreateBrowser();
}

void Tbrowserframe::ShowFile(const QString& fileName) {
  // Path and folder are stored before loading starts, because BeforeNavigate strips them from the
  // address of this very load. The folder ends in "/", so removing it from an address leaves a
  // plain relative name.
  pageFile_ = fileName;
  pageFolder_ = QFileInfo(fileName).absolutePath();
  if (!pageFolder_.endsWith(QLatin1Char('/'))) pageFolder_ += QLatin1Char('/');
#if TAMLOR_WITH_WEBENGINE
  if (kind_ == kWebBrowser) {
    // Marks a load begun here; WebLoadFinished ignores the end of any other, such as a reload.
    loadingPage_ = true;
    static_cast<QWebEngineView*>(web_)->setUrl(QUrl::fromLocalFile(fileName));
    return;
  }
#endif
  ShowInViewer();
}

void Tbrowserframe::WebLoadFinished(bool ok) {
  if (!loadingPage_) return;
  loadingPage_ = false;
  if (!ok) {
    FallBack();
    ShowInViewer();
  }
}

// Only lines that begin with "<a" count. From the 101st on such a line is cut to its link text: <a
// href="x">word</a> becomes "word, ", and whatever followed on the line is dropped. Pages must
// therefore keep one link per line for the limit to work.
QStringList Tbrowserframe::LimitLinkLines(const QStringList& lines) {
  QStringList out = lines;
  int links = 0;
  for (QString& line : out) {
    if (!line.startsWith(QLatin1String("<a"))) continue;
    if (++links <= 100) continue;
    const qsizetype open = line.indexOf(QLatin1Char('>'));
    const qsizetype from = open < 0 ? 0 : open + 1;
    const qsizetype close = line.indexOf(QLatin1Char('<'), from);
    line = line.mid(from, close < 0 ? -1 : close - from) + QStringLiteral(", ");
  }
  return out;
}

namespace {

// Walks a page tag by tag, copying it, and reverses the cells of the rows of
// right-to-left tables (nested tables are walked inside their cells).
class TableMirror {
 public:
  explicit TableMirror(const QString& html) : s_(html) {}

  QString Run() { return Flow(false, {}); }

 private:
  // The lower-case name of the tag at pos ("table", "/tr"), empty if none.
  QString TagAt(qsizetype pos) const {
    if (pos >= s_.size() || s_[pos] != QLatin1Char('<')) return {};
    qsizetype end = pos + 1;
    // The slash stays part of the name, so "</TR>" gives "/tr" and closing tags can be used as
    // stops. "<!" and a bare "<" give an empty name.
    if (end < s_.size() && s_[end] == QLatin1Char('/')) ++end;
    while (end < s_.size() && s_[end].isLetterOrNumber()) ++end;
    return s_.mid(pos + 1, end - pos - 1).toLower();
  }
  qsizetype TagEnd(qsizetype pos) const {
    const qsizetype close = s_.indexOf(QLatin1Char('>'), pos);
    // A tag that is never closed runs to the end of the text, so the walk still ends.
    return close < 0 ? s_.size() : close + 1;
  }
  QString TakeTag() {
    const qsizetype end = TagEnd(pos_);
    QString tag = s_.mid(pos_, end - pos_);
    pos_ = end;
    return tag;
  }
  // The direction a tag's dir attribute gives, else fallback.
  static bool Direction(const QString& tag, bool fallback) {
    // The blank before "dir" keeps attributes that merely end in these letters from matching.
    // Quotes are optional.
    static const QRegularExpression kDir(QStringLiteral("\\sdir\\s*=\\s*[\"']?(rtl|ltr)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = kDir.match(tag);
    return m.hasMatch() ? m.captured(1).compare(QLatin1String("rtl"), Qt::CaseInsensitive) == 0
                        : fallback;
  }

  // Copies text up to one of the stop tags (left unread) or the end.
  QString Flow(bool rtl, std::initializer_list<QLatin1String> stops) {
    // On return pos_ stands on the stop tag, so the caller can see which one ended the text.
    QString out;
    while (pos_ < s_.size()) {
      const qsizetype lt = s_.indexOf(QLatin1Char('<'), pos_);
      if (lt < 0) {
        out += s_.mid(pos_);
        pos_ = s_.size();
        break;
      }
      out += s_.mid(pos_, lt - pos_);
      pos_ = lt;
      // Comments are copied whole, so a "<tr>" inside one is not taken for a row.
      if (s_.mid(pos_, 4) == QLatin1String("<!--")) {
        const qsizetype end = s_.indexOf(QLatin1String("-->"), pos_);
        const qsizetype to = end < 0 ? s_.size() : end + 3;
        out += s_.mid(pos_, to - pos_);
        pos_ = to;
        continue;
      }
      const QString name = TagAt(pos_);
      if (std::find(stops.begin(), stops.end(), name) != stops.end()) break;
      if (name == QLatin1String("table")) {
        const QString tag = TakeTag();
        // Recursion consumes the nested table with its end tag, so its rows and cells cannot end
        // those of the outer table.
        out += tag + Table(Direction(tag, rtl));
      } else if (name == QLatin1String("html") || name == QLatin1String("body")) {
        const QString tag = TakeTag();
        // A direction set on the page holds for the tables that follow and do not set their own.
        rtl = Direction(tag, rtl);
        out += tag;
      } else if (name.isEmpty()) {
        // A "<" that starts no tag is copied alone; without this step the loop would not move on.
        out += s_[pos_++];
      } else {
        out += TakeTag();
      }
    }
    return out;
  }

  // The inside of a table after its opening tag, up to and with its end tag.
  QString Table(bool rtl) {
    // Row groups and captions are no stops and pass through as text. The cell stops include the
    // start of the next cell or row, so pages that leave out </td> or </tr> are read as well.
    const auto outside = {QLatin1String("tr"), QLatin1String("/table")};
    const auto inCell = {QLatin1String("td"), QLatin1String("th"), QLatin1String("tr"),
                         QLatin1String("/tr"), QLatin1String("/table")};
    QString out = Flow(rtl, outside);
    while (pos_ < s_.size()) {
      if (TagAt(pos_) == QLatin1String("/table")) return out + TakeTag();
      // A row may run its own way (<tr dir=rtl> in a left-to-right table).
      const bool row = TagAt(pos_) == QLatin1String("tr")
                           ? Direction(s_.mid(pos_, TagEnd(pos_) - pos_), rtl)
                           : rtl;
      out += TakeTag();  // <tr>
      QString lead = Flow(row, inCell);
      QStringList cells;
      for (QString name = TagAt(pos_); name == QLatin1String("td") || name == QLatin1String("th");
           name = TagAt(pos_)) {
        const QString tag = TakeTag();
        // "/td" is not a stop, so the end tag travels with its cell when the order is reversed.
        cells.push_back(tag + Flow(row, inCell));
      }
      // In a right-to-left row <td>a</td><td>b</td> becomes <td>b</td><td>a</td>. Text before the
      // first cell is kept apart in lead and stays in front.
      if (row) std::reverse(cells.begin(), cells.end());
      out += lead + cells.join(QString());
      if (TagAt(pos_) == QLatin1String("/tr")) out += TakeTag();
      out += Flow(rtl, outside);
    }
    return out;
  }

  // Only a reference, so the text must outlive the walker. pos_ is the one reading position, and
  // all methods advance it together.
  const QString& s_;
  qsizetype pos_ = 0;
};

}  // namespace

QString Tbrowserframe::MirrorRightToLeftTables(const QString& html) {
  return TableMirror(html).Run();
}

void Tbrowserframe::ShowInViewer() {
  if (!viewer_) return;
  // If the file cannot be opened the lines stay empty, and the viewer is cleared instead of
  // keeping the previous page.
  QStringList lines;
  QFile f(pageFile_);
  if (f.open(QIODevice::ReadOnly)) {
    // The pages are UTF-8 (the program's own are ASCII with entities); a
    // page that is not valid UTF-8 is read as 8-bit text.
    QByteArray data = f.read(kMaxViewerPageBytes + 1);
    // One byte more than the limit was requested, so a larger file is recognised without being
    // read whole.
    if (data.size() > kMaxViewerPageBytes ||
        HtmlNestingDepth(data, kMaxViewerNesting) > kMaxViewerNesting) {
      // The previous page's folder is dropped, since the message does not belong to it.
      viewer_->setSearchPaths({});
      viewer_->document()->setBaseUrl(QUrl());
      viewer_->setHtml(QStringLiteral("<h3>The page cannot be shown</h3><p>%1 is larger than %2 MB "
                                      "or nests its elements more than %3 deep.</p>")
                           .arg(HtmlEscape(pageFile_))
                           .arg(kMaxViewerPageBytes / (1024 * 1024))
                           .arg(kMaxViewerNesting));
      return;
    }
    data.replace("\r\n", "\n");
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion runs when the result becomes a QString, so the text must be built before
    // hasError() is asked.
    QString text = utf8.decode(data);
    if (utf8.hasError()) text = QString::fromLatin1(data);
    lines = text.split(QLatin1Char('\n'));
  }
  // Limiting comes first because it needs separate lines; the steps after it work on the joined
  // text, where a table may span many lines.
  QString html = LimitLinkLines(lines).join(QLatin1Char('\n'));
  // The viewer puts whatever follows a table that ends in an empty cell into
  // that cell; a blank keeps the cell from taking it.
  static const QRegularExpression kEmptyCell(QStringLiteral("(<td\\b[^>]*>)\\s*(</td>)"),
                                             QRegularExpression::CaseInsensitiveOption);
  html.replace(kEmptyCell, QStringLiteral("\\1&nbsp;\\2"));
  html = MirrorRightToLeftTables(html);
  // Set before the HTML so that pictures and style sheets with relative names are found in the
  // page's folder. Its final "/" makes the folder itself the base.
  viewer_->setSearchPaths({pageFolder_});
  viewer_->document()->setBaseUrl(QUrl::fromLocalFile(pageFolder_));
  viewer_->setHtml(html);
}

void Tbrowserframe::Reload() {
#if TAMLOR_WITH_WEBENGINE
  if (kind_ == kWebBrowser) {
    auto* web = static_cast<QWebEngineView*>(web_);
    if (!web->url().isEmpty()) web->reload();
    return;
  }
#endif
  // Reads the file again, so changes made on disk show up.
  if (!pageFile_.isEmpty()) ShowInViewer();
}

void Tbrowserframe::Print() {
#if TAMLOR_WITH_WEBENGINE
  if (kind_ == kWebBrowser) {
    auto* web = static_cast<QWebEngineView*>(web_);
    // Printing from the web view goes on after this method returns. A printer still held means
    // that a job is running, and a second request is ignored.
    if (web->url().isEmpty() || webPrinter_) return;
    webPrinter_ = MakePrinter();
    // The printer must live until the view has finished with it. The connection serves once, so
    // repeated printing does not pile up handlers.
    connect(
        web, &QWebEngineView::printFinished, this, [this] { webPrinter_.reset(); },
        Qt::SingleShotConnection);
    web->print(webPrinter_.get());
    return;
  }
#endif
  if (!viewer_) return;
  std::unique_ptr<QPrinter> printer = MakePrinter();
  printer->setFromTo(1, 9999);
  // Cancelling the dialog ends here and nothing is printed.
  if (!ChoosePrinter(*printer)) return;
  viewer_->document()->print(printer.get());
  ReportPrintFailure(*printer);
}

void Tbrowserframe::PrintPreview() {
#if TAMLOR_WITH_WEBENGINE
  if (kind_ == kWebBrowser) {
    auto* web = static_cast<QWebEngineView*>(web_);
    if (web->url().isEmpty()) return;
    std::unique_ptr<QPrinter> printer = MakePrinter();
    QPrintPreviewDialog preview(printer.get(), this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [web](QPrinter* p) {
      // The preview expects its pages when this handler returns, but the view prints
      // asynchronously, so a local event loop waits. The loop is connected before print() so that
      // the end signal is not missed.
      QEventLoop loop;
      connect(web, &QWebEngineView::printFinished, &loop, &QEventLoop::quit);
      web->print(p);
      loop.exec();
    });
    preview_ = &preview;
    preview.exec();
    preview_ = nullptr;
    return;
  }
#endif
  if (!viewer_) return;
  std::unique_ptr<QPrinter> printer = MakePrinter();
  QPrintPreviewDialog preview(printer.get(), this);
  preview.setObjectName(QStringLiteral("PrintPreview"));
  preview.setWindowTitle(QStringLiteral("Print preview"));
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* p) { viewer_->document()->print(p); });
  // The dialog lives on the stack, so the pointer is valid only while exec() runs and is cleared
  // right after.
  preview_ = &preview;
  preview.exec();
  preview_ = nullptr;
}

void Tbrowserframe::CopySelection() {
#if TAMLOR_WITH_WEBENGINE
  if (kind_ == kWebBrowser) {
    auto* web = static_cast<QWebEngineView*>(web_);
    if (!web->url().isEmpty()) {
      web->page()->triggerAction(QWebEnginePage::Copy);
      Status(QStringLiteral("Copied to the clipboard."));
    }
    return;
  }
#endif
  if (!viewer_) return;
  if (!viewer_->textCursor().hasSelection()) {
    // Nothing selected: the whole page.
    auto* data = new QMimeData;
    data->setHtml(QString::fromUtf8(PageBody(pageFile_)));
    data->setText(viewer_->document()->toPlainText());
    // The clipboard takes ownership of data, which carries the page as both HTML and plain text.
    QApplication::clipboard()->setMimeData(data);
    Status(QStringLiteral("The whole page was copied to the clipboard."));
    return;
  }
  viewer_->copy();
  Status(QStringLiteral("Copied to the clipboard."));
}

QString Tbrowserframe::HtmlToWikiText(const QByteArray& html) {
  QByteArray text = html;
  const QByteArray start = "<!--StartFragment-->";
  const QByteArray end = "<!--EndFragment-->";
  // Clipboard HTML may wrap the copied part in these markers. The front is cut first, so the end
  // marker is then searched in what remains; without markers the whole text is converted.
  const qsizetype s = text.indexOf(start);
  if (s >= 0) text.remove(0, s + start.size());
  const qsizetype e = text.indexOf(end);
  if (e >= 0) text.truncate(e);
  return QString::fromUtf8(THTML2PMWiki(text.toStdString()).Result());
}

void Tbrowserframe::ConvertClipboardToWiki() {
  QClipboard* clipboard = QApplication::clipboard();
  const QMimeData* data = clipboard->mimeData();
  if (!data || !data->hasHtml()) return;
  // Plain text replaces the HTML on the clipboard, so a further call finds none and leaves it
  // alone.
  clipboard->setText(HtmlToWikiText(data->data(QStringLiteral("text/html"))));
}

void Tbrowserframe::btnWikiCopyClick() {
#if TAMLOR_WITH_WEBENGINE
  if (kind_ == kWebBrowser) {
    // The web view fills the clipboard a moment after the copy command.
    auto* web = static_cast<QWebEngineView*>(web_);
    if (web->url().isEmpty()) return;
    QClipboard* clipboard = QApplication::clipboard();
    // Connection and timer both hang on this object, so deleting it ends the wait. If nothing
    // reaches the clipboard within two seconds it goes too, and a later copy is not turned into
    // wiki text.
    auto* guard = new QObject(this);
    connect(clipboard, &QClipboard::dataChanged, guard, [this, guard] {
      guard->deleteLater();
      ConvertClipboardToWiki();
    });
    QTimer::singleShot(2000, guard, [guard] { guard->deleteLater(); });
    // Copying starts only after the connection is made, or the change could be missed.
    CopySelection();
    return;
  }
#endif
  if (viewer_ && !viewer_->textCursor().hasSelection()) {
    // Nothing selected: the whole page as wiki text.
    if (pageFile_.isEmpty()) return;
    QApplication::clipboard()->setText(HtmlToWikiText(PageBody(pageFile_)));
    Status(QStringLiteral("The whole page was copied as wiki text."));
    return;
  }
  // The viewer has filled the clipboard when this returns, so the conversion can follow at once.
  // The last message replaces the one CopySelection gives.
  CopySelection();
  ConvertClipboardToWiki();
  Status(QStringLiteral("Copied as wiki text."));
}

void Tbrowserframe::BackBtnClick() {
#if TAMLOR_WITH_WEBENGINE
  if (kind_ == kWebBrowser) static_cast<QWebEngineView*>(web_)->back();
#endif
}

void Tbrowserframe::ForwardBtnClick() {
#if TAMLOR_WITH_WEBENGINE
  if (kind_ == kWebBrowser) static_cast<QWebEngineView*>(web_)->forward();
#endif
}

// "+" becomes a blank and "%" with two hex digits one byte, so "a%20b+c" gives "a b c"; an
// incomplete "%" stays. "%C3%A9" gives the two UTF-8 bytes of "é", so the result must be read as
// UTF-8 only after decoding.
QByteArray Tbrowserframe::UrlDecode(const QByteArray& text) {
  QByteArray out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
               HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

bool Tbrowserframe::BeforeNavigate(const QByteArray& url) {
  QByteArray address = url;
  // "file:///home/..." keeps the path's own leading "/".
  if (address.startsWith("file://")) address.remove(0, 7);
  // Decoded before the comparison, because the stored path and folder are plain text.
  address = UrlDecode(address);
  RemoveNoCase(address, pageFile_.toUtf8());
  if (!address.isEmpty()) RemoveNoCase(address, pageFolder_.toUtf8());
  if (address.isEmpty()) return false;
  const QString link = QueryToTamlorLink(QString::fromUtf8(address));
  if (link.isEmpty() || link.startsWith(QLatin1Char('#'))) return false;
  // Decided here; the page stays.
  QTimer::singleShot(0, this, [this, link] {
    // Runs from the event loop after the view has its answer, since opening a link may bring up a
    // dialog.
    if (!OpenExternalLink(link)) ProcessLink(link);
  });
  return true;
}

void Tbrowserframe::BrowserHotSpotClick(const QString& link) {
  // Tested with the link as written, because the desktop needs its percent codes intact; only the
  // program's own links are decoded.
  if (OpenExternalLink(link)) return;
  ProcessLink(QString::fromUtf8(UrlDecode(link.toUtf8())));
}

QString Tbrowserframe::QueryToTamlorLink(const QString& link) {
  // "?silcode=fra&verb=aller" becomes "tamlor:{FRA}aller". Other names are ignored, a repeated
  // name counts with its last value, and a query with neither gives an empty result.
  if (!link.startsWith(QLatin1Char('?'))) return link;
  QString sil;
  QString verb;
  for (const QString& pair : link.mid(1).split(QLatin1Char('&'))) {
    const qsizetype eq = pair.indexOf(QLatin1Char('='));
    const QString name = eq < 0 ? pair : pair.left(eq);
    const QString value = eq < 0 ? QString() : pair.mid(eq + 1);
    if (name == QLatin1String("silcode"))
      sil = value;
    else if (name == QLatin1String("verb"))
      verb = value;
  }
  QString result;
  if (!sil.isEmpty()) result += QLatin1Char('{') + sil.toUpper() + QLatin1Char('}');
  if (!verb.isEmpty()) result += verb;
  if (!result.isEmpty()) result.prepend(QStringLiteral("tamlor:"));
  return result;
}

bool Tbrowserframe::OpenExternalLink(const QString& link) {
  static const char* const kSchemes[] = {"HTTP:", "HTTPS:", "MAILTO:"};
  // Older schemes of the web are not handed to the desktop (whose handler
  // for them may be anything), nor taken for a word.
  static const char* const kDropped[] = {"FTP:", "GOPHER:", "NEWS:", "TELNET:", "WAIS:"};
  // Used only to compare the scheme; ShellOpen gets the link itself, with characters beyond
  // Latin-1 unharmed.
  const QByteArray bytes = link.toLatin1();
  // True without opening anything settles the link, as callers go on to ProcessLink only on false.
  for (const char* scheme : kDropped)
    if (StartsWithNoCase(bytes, scheme)) return true;
  for (const char* scheme : kSchemes) {
    if (StartsWithNoCase(bytes, scheme)) {
      if (!ShellOpen(link)) {
        Prompt p;
        p.kind = PromptKind::Error;
        p.caption = QCoreApplication::applicationName();
        p.text =
            QStringLiteral("%1 could not be opened: the desktop has no program for it.").arg(link);
        Ask(nullptr, p);
      }
      return true;
    }
  }
  return false;
}

void Tbrowserframe::ProcessLink(const QString& link) {
  if (link.left(5).toUpper() == QLatin1String("HELP:")) {
    bool ok = false;
    const int context = link.mid(5).toInt(&ok, 10);
    // A help link whose context is not a decimal number is dropped, not passed on as a word.
    if (ok) ShowHelpContext(context, helpFolder_);
  } else if (link.left(7).toUpper() == QLatin1String("TAMLOR:")) {
    OpenTamlorLink(link);
  } else if (OnLink) {
    OnLink(this, link);
  }
}

void Tbrowserframe::OpenTamlorLink(const QString& link) {
  // Skips the seven characters of "tamlor:". From "{FRA}aller" the brace at 4 gives sil "FRA" and
  // verb "aller"; without braces sil stays empty, and an opening brace without its partner drops
  // the link.
  const QString rest = link.mid(7);
  QString sil;
  QString verb;
  if (rest.startsWith(QLatin1Char('{'))) {
    const qsizetype close = rest.indexOf(QLatin1Char('}'));
    if (close < 0) return;
    sil = rest.mid(1, close - 1);
    verb = rest.mid(close + 1);
  } else {
    verb = rest;
  }
  // A link that names only a language is not reported, since the callback is given a verb to show.
  if (!verb.isEmpty() && OnTamlorLink) OnTamlorLink(this, sil, verb);
}

}  // namespace tamlor
