/*
 * Shows help pages that are built into the program as resources. A topic number is turned into a
 * page name, the pages are copied to a folder on disk, and the page is opened by the desktop or,
 * failing that, in a single viewer window of the program. A search takes the same path with a
 * result page it first writes into that folder. The handler, the topic table and the viewer
 * pointer are shared by the functions here and live in function-local statics; an installed
 * handler replaces the topic path but not the search.
 */
#include "ui/helptopics.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QInputDialog>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/prompter.h"
#include "ui/shellopen.h"

namespace tamlor {
namespace {

// Returned by reference, so that SetHelpHandler can assign to it; created on first use, so it does
// not depend on the order in which static objects are set up.
HelpHandlerFunction& Handler() {
  static HelpHandlerFunction handler;
  return handler;
}

// topics.txt: "<number> TAB <page>" lines; "#" starts a comment line.
const QHash<int, QString>& Topics() {
  // Read once and kept for the run. Without the resource the table stays empty.
  static const QHash<int, QString> topics = [] {
    QHash<int, QString> t;
    QFile f(QStringLiteral(":/help/topics.txt"));
    if (!f.open(QIODevice::ReadOnly)) return t;
    for (const QByteArray& raw : f.readAll().split('\n')) {
      // Trimming also removes a CR, and the TAB of a line that has no page after it, which is then
      // skipped for want of a TAB.
      const QString line = QString::fromUtf8(raw).trimmed();
      if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
      const int tab = line.indexOf(QLatin1Char('\t'));
      if (tab < 0) continue;
      bool ok = false;
      const int number = line.left(tab).toInt(&ok);
      // When a number occurs twice, the later line wins.
      if (ok) t.insert(number, line.mid(tab + 1).trimmed());
    }
    return t;
  }();
  return topics;
}

// The QPointer turns null when the dialog is deleted, so a closed viewer is never reached through
// an old pointer.
QPointer<QDialog>& Viewer() {
  static QPointer<QDialog> viewer;
  return viewer;
}

// A file that cannot be opened counts as different, which makes InstallHelpFiles write it.
bool SameContents(const QString& file, const QByteArray& data) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) && f.readAll() == data;
}

// Tells that the help pages could not be written into folder ("opened", "searched").
void TellHelpNotWritten(QWidget* parent, const char* what, const QString& folder) {
  Prompt p;
  p.kind = PromptKind::Error;
  p.caption = QCoreApplication::applicationName();
  p.text =
      QStringLiteral("The help could not be %1: its pages could not be written into %2.")
          .arg(QLatin1String(what), folder.isEmpty() ? QStringLiteral("the html folder") : folder);
  Ask(parent, p);
}

}  // namespace

QString HelpTopicPage(int context) { return Topics().value(context); }

// The closing slash matters: ShowHelpContext appends the page name directly.
QString HelpFolder(const QString& htmlFolder) {
  if (htmlFolder.isEmpty()) return {};
  return QDir(htmlFolder).filePath(QStringLiteral("help")) + QLatin1Char('/');
}

// Goes on after a failed file, so as many pages as possible are in place, but one failure makes
// the result false. Files that already match are left untouched.
bool InstallHelpFiles(const QString& folder) {
  if (folder.isEmpty() || !QDir().mkpath(folder)) return false;
  bool ok = true;
  QDirIterator it(QStringLiteral(":/help"));
  while (it.hasNext()) {
    QFile src(it.next());
    if (!src.open(QIODevice::ReadOnly)) {
      ok = false;
      continue;
    }
    const QByteArray data = src.readAll();
    const QString dst = QDir(folder).filePath(it.fileName());
    if (SameContents(dst, data)) continue;
    QFile out(dst);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(data) != data.size())
      ok = false;
  }
  return ok;
}

bool ShowHelpContext(int context, const QString& folder) {
  // The handler's answer is final: when it returns false, no page is tried and no file is written.
  if (Handler()) return Handler()(context);
  QString page = HelpTopicPage(context);
  // A number without a page leads to the contents page.
  if (page.isEmpty()) page = HelpTopicPage(kHelpContents);
  if (page.isEmpty() || !InstallHelpFiles(folder)) return false;
  const QString file = folder + page;
  // Where the desktop cannot open a page, the program shows it itself.
  return ShellOpen(QUrl::fromLocalFile(file).toString()) || ShowHelpInViewer(file);
}

bool ShowHelpInViewer(const QString& file) {
  if (!QFile::exists(file) || !QApplication::instance()) return false;
  // An open viewer is used again and only gets a new page; a new one is built when there is none
  // or the last was deleted.
  QDialog* viewer = Viewer();
  if (!viewer) {
    // Owned by the active window, so that it goes with the program.
    viewer = new QDialog(QApplication::activeWindow(), Qt::Window);
    viewer->setObjectName(QStringLiteral("HelpViewer"));
    // Closing deletes the dialog, and that in turn clears the pointer kept in Viewer().
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setWindowTitle(QStringLiteral("Tamlor Help"));
    auto* layout = new QVBoxLayout(viewer);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* browser = new QTextBrowser(viewer);
    browser->setObjectName(QStringLiteral("HelpBrowser"));
    browser->setOpenExternalLinks(true);
    layout->addWidget(browser);
    viewer->resize(640, 520);
    Viewer() = viewer;
  }
  // Only the dialog is remembered, so the browser is found by the object name given above; the two
  // names must stay the same.
  auto* browser = viewer->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
  // Lets files that the page names without a path be found in its own folder.
  browser->setSearchPaths({QFileInfo(file).absolutePath()});
  browser->setSource(QUrl::fromLocalFile(file));
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
  return true;
}

// Null while no viewer exists.
QWidget* HelpViewerWindow() { return Viewer(); }

void CloseHelpWindows() {
  if (Viewer()) Viewer()->close();
}

void ShowHelp(QWidget* parent, int context, const QString& folder) {
  if (ShowHelpContext(context, folder)) return;
  TellHelpNotWritten(parent, "opened", folder);
}

// Returns the path of the result page, or an empty string when the help files or the page could
// not be written. A page is listed when its text holds all the words, in any order and regardless
// of case; parts of words count, so "print" finds "printer".
QString WriteHelpSearchPage(const QString& folder, const QString& query) {
  if (!InstallHelpFiles(folder)) return {};
  const QStringList words = query.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  static const QRegularExpression kTitle(QStringLiteral("<title>(.*)</title>"));
  QString found;
  int count = 0;
  QStringList pages = QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
  // The last result page lies in the same folder and would otherwise turn up as a hit for its own
  // words.
  pages.removeAll(QStringLiteral("search.html"));
  pages.removeAll(QStringLiteral("helpindex.html"));
  for (const QString& page : pages) {
    QFile f(QDir(folder).filePath(page));
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QString html = QString::fromUtf8(f.readAll());
    const QString body = html.mid(html.indexOf(QLatin1String("<body")));
    // Going through a text document removes the tags and resolves entities, so words are compared
    // with the text a reader sees.
    QTextDocument decoder;
    decoder.setHtml(body);
    const QString text = decoder.toPlainText().simplified();
    // Starts false for an empty query, so no page is listed and words.first() below is reached
    // only when there is a word.
    bool all = !words.isEmpty();
    for (const QString& w : words) all = all && text.contains(w, Qt::CaseInsensitive);
    if (!all) continue;
    ++count;
    const QString title = kTitle.match(html).captured(1);
    const qsizetype at = text.indexOf(words.first(), 0, Qt::CaseInsensitive);
    // The excerpt is the sentence around the first word. In "Open a file. Print the page. Close."
    // the word "page" is at 23, the full stops around it at 11 and 27, so 16 characters from 12 on
    // are taken and trimmed to "Print the page." With no full stop before the word, lastIndexOf
    // gives -1 and the start is 0; the length is capped at 240.
    const qsizetype start = std::max<qsizetype>(0, text.lastIndexOf(QLatin1Char('.'), at) + 1);
    qsizetype end = text.indexOf(QLatin1Char('.'), at);
    if (end < 0) end = text.size();
    found += QStringLiteral("<li><a href=\"%1\">%2</a>: %3</li>\n")
                 .arg(page, title.toHtmlEscaped(),
                      text.mid(start, std::min<qsizetype>(end + 1 - start, 240))
                          .trimmed()
                          .toHtmlEscaped());
  }
  // The list goes in after the count, as its last argument, so a "%1" within an excerpt is not
  // taken for a placeholder. The query is escaped because it becomes part of the page.
  const QString result =
      QStringLiteral(
          "<html>\n<head><meta http-equiv=\"Content-Type\" content=\"text/html; "
          "charset=UTF-8\"><link rel=\"stylesheet\" href=\"help.css\"><title>Search</title>"
          "</head>\n<body>\n<h1>Search: %1</h1>\n")
          .arg(query.simplified().toHtmlEscaped()) +
      (count == 0 ? QStringLiteral("<p>No help page holds these words. Try fewer or other words, "
                                   "or look in the <a href=\"helpindex.html\">Index</a>.</p>\n")
                  : QStringLiteral("<p>%1 of the help pages hold these words:</p>\n<ul>\n%2</ul>\n")
                        .arg(count)
                        .arg(found)) +
      QStringLiteral(
          "<p class=\"nav\"><a href=\"index.html\">Contents</a> | "
          "<a href=\"helpindex.html\">Index</a></p>\n</body>\n</html>\n");
  // Written next to the help pages, since its links and style sheet are relative names. Each
  // search overwrites the one before.
  const QString file = QDir(folder).filePath(QStringLiteral("search.html"));
  QFile out(file);
  const QByteArray bytes = result.toUtf8();
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
    return {};
  return file;
}

void ShowHelpSearch(QWidget* parent, const QString& folder,
                    const std::function<QString(QWidget*)>& ask) {
  // A given ask function takes the place of the input dialog. Cancelling gives an empty query,
  // which ends the search without a message, as blanks do.
  const QString query =
      ask ? ask(parent)
          : QInputDialog::getText(parent, QStringLiteral("Search the help"),
                                  QStringLiteral("Find the help pages that hold these words:"));
  if (query.trimmed().isEmpty()) return;
  const QString file = WriteHelpSearchPage(folder, query);
  if (!file.isEmpty() &&
      (ShellOpen(QUrl::fromLocalFile(file).toString()) || ShowHelpInViewer(file)))
    return;
  TellHelpNotWritten(parent, "searched", folder);
}

// An empty function takes the handler away again, and ShowHelpContext goes back to opening pages.
void SetHelpHandler(HelpHandlerFunction handler) { Handler() = std::move(handler); }

}  // namespace tamlor
