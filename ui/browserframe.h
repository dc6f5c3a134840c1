// The frame that shows one local HTML page: in the embedded web view (when the
// build has one) or in the built-in viewer, with a tool bar for refresh, print
// preview, print, copy and copy as wiki text. Every link the user clicks is
// routed here: outside schemes to the desktop, "HELP:<n>" to the help,
// "TAMLOR:{sil}verb" and "?silcode=..&verb=.." to OnTamlorLink, anything
// else to OnLink (the owner conjugates it).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QPrinter;
class QToolBar;

namespace tamlor {

// The built-in viewer. It reports a clicked link as written in the page.
class THtmlViewer : public QTextBrowser {
  Q_OBJECT
 public:
  explicit THtmlViewer(QWidget* parent = nullptr);

 signals:
  void hotSpotClicked(const QString& link);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString pressedLink_;
};

// What the frame is told by its owner instead of reading the program's
// settings, so that any library can make one.
struct TBrowserFrameSettings {
  // 1 the embedded web view, 2 the built-in viewer, anything else the web
  // view on systems that have it.
  int browserType = 0;
  // Where the pages of "HELP:<n>" links are written and opened from; empty
  // when there is none yet (such links then open nothing).
  QString helpFolder;
};

class Tbrowserframe : public QWidget {
  Q_OBJECT
 public:
  enum { kWebBrowser = 1, kHtmlViewer = 2 };

  explicit Tbrowserframe(const TBrowserFrameSettings& settings, QWidget* owner = nullptr);
  ~Tbrowserframe() override;

  // The help folder once the owner knows it.
  void SetHelpFolder(const QString& folder) { helpFolder_ = folder; }

  void ShowFile(const QString& fileName);
  void ProcessLink(const QString& link);

  std::function<void(Tbrowserframe* sender, const QString& link)> OnLink;
  std::function<void(Tbrowserframe* sender, const QString& sil, const QString& verb)> OnTamlorLink;
  // A short note for the owner's status bar ("Copied to the clipboard.").
  std::function<void(const QString& text)> OnStatus;

  // Tool bar.
  void ToolButton4Click() { Reload(); }
  void ToolButton1Click() { PrintPreview(); }
  void ToolButton2Click() { Print(); }
  void btnCopyClick() { CopySelection(); }
  void btnWikiCopyClick();
  void BackBtnClick();
  void ForwardBtnClick();

  void Reload();
  void Print();
  void PrintPreview();
  void CopySelection();

  // Web view: decides a navigation to url (percent-encoded); true cancels it.
  bool BeforeNavigate(const QByteArray& url);
  // Built-in viewer: a clicked link.
  void BrowserHotSpotClick(const QString& link);

  // "?silcode=spa&verb=x" -> "tamlor:{SPA}x"; other links unchanged.
  static QString QueryToTamlorLink(const QString& link);
  // Opens a web or mail link (http, https, mailto) with the desktop and
  // swallows one of the older outside schemes (ftp, gopher, news, telnet,
  // wais); false for any other link.
  static bool OpenExternalLink(const QString& link);
  void OpenTamlorLink(const QString& link);

  // Page lines as the built-in viewer gets them: from the 101st line that
  // starts with "<a" on, a line becomes its link text and ", ".
  static QStringList LimitLinkLines(const QStringList& lines);
  // The page with the cells of every right-to-left table row in reverse
  // order, for the built-in viewer, which lays table columns out left to
  // right whatever the direction. A table is right to left by its own dir
  // attribute, else by its enclosing table's, else by the html or body tag's.
  static QString MirrorRightToLeftTables(const QString& html);
  // Percent escapes to bytes ("%" without two hex digits stays), "+" to blank.
  static QByteArray UrlDecode(const QByteArray& text);
  // Wiki text of a copied HTML fragment (the part between the fragment markers).
  static QString HtmlToWikiText(const QByteArray& html);

  // Whether this build has the embedded web view.
  static bool WebBrowserAvailable();
  // Where the print commands print. Installed, it takes the place of the
  // print dialog (tests send the pages to a file).
  static void SetPrinterSetup(std::function<void(QPrinter&)> setup);
  // The preview dialog while PrintPreview runs, else null.
  QWidget* PreviewDialog() const { return preview_; }

  int ViewerKind() const { return kind_; }
  THtmlViewer* HtmlViewer() const { return viewer_; }
  QWidget* WebBrowser() const { return web_; }
  const QString& PageFile() const { return pageFile_; }
  const QString& PageFolder() const { return pageFolder_; }

  // Form objects.
  QWidget* placeholderPanel = nullptr;
  QWidget* contentPanel = nullptr;
  QToolBar* toolBar = nullptr;
  QAction* btnBack = nullptr;
  QAction* btnForward = nullptr;
  QAction* btnRefresh = nullptr;
  QAction* btnPreview = nullptr;
  QAction* btnPrint = nullptr;
  QAction* btnCopy = nullptr;
  QAction* btnWikiCopy = nullptr;

 private:
  void CreateBrowser();
  void FallBack();
  void ShowInViewer();
  void ConvertClipboardToWiki();
  std::unique_ptr<QPrinter> MakePrinter();
  // Lets the user choose the printer and pages; false when cancelled.
  bool ChoosePrinter(QPrinter& printer);
  void ReportPrintFailure(const QPrinter& printer);
  void Status(const QString& text) const {
    if (OnStatus) OnStatus(text);
  }
  void WebLoadFinished(bool ok);

  int kind_ = kHtmlViewer;
  QString helpFolder_;
  THtmlViewer* viewer_ = nullptr;
  QWidget* web_ = nullptr;
  QString pageFile_;
  QString pageFolder_;
  bool loadingPage_ = false;
  std::unique_ptr<QPrinter> webPrinter_;
  QWidget* preview_ = nullptr;
};

}  // namespace tamlor
