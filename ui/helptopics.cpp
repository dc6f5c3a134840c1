#include "ui/helptopics.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/prompter.h"
#include "ui/shellopen.h"

namespace tamlor {
namespace {

HelpHandlerFunction& Handler() {
  static HelpHandlerFunction handler;
  return handler;
}

// topics.txt: "<number> TAB <page>" lines; "#" starts a comment line.
const QHash<int, QString>& Topics() {
  static const QHash<int, QString> topics = [] {
    QHash<int, QString> t;
    QFile f(QStringLiteral(":/help/topics.txt"));
    if (!f.open(QIODevice::ReadOnly)) return t;
    for (const QByteArray& raw : f.readAll().split('\n')) {
      const QString line = QString::fromUtf8(raw).trimmed();
      if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
      const int tab = line.indexOf(QLatin1Char('\t'));
      if (tab < 0) continue;
      bool ok = false;
      const int number = line.left(tab).toInt(&ok);
      if (ok) t.insert(number, line.mid(tab + 1).trimmed());
    }
    return t;
  }();
  return topics;
}

QPointer<QDialog>& Viewer() {
  static QPointer<QDialog> viewer;
  return viewer;
}

bool SameContents(const QString& file, const QByteArray& data) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) && f.readAll() == data;
}

}  // namespace

QString HelpTopicPage(int context) { return Topics().value(context); }

QString HelpFolder(const QString& htmlFolder) {
  if (htmlFolder.isEmpty()) return {};
  return QDir(htmlFolder).filePath(QStringLiteral("help")) + QLatin1Char('/');
}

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
  if (Handler()) return Handler()(context);
  QString page = HelpTopicPage(context);
  if (page.isEmpty()) page = HelpTopicPage(kHelpContents);
  if (page.isEmpty() || !InstallHelpFiles(folder)) return false;
  const QString file = folder + page;
  // Where the desktop cannot open a page, the program shows it itself.
  return ShellOpen(QUrl::fromLocalFile(file).toString()) || ShowHelpInViewer(file);
}

bool ShowHelpInViewer(const QString& file) {
  if (!QFile::exists(file) || !QApplication::instance()) return false;
  QDialog* viewer = Viewer();
  if (!viewer) {
    // Owned by the active window, so that it goes with the program.
    viewer = new QDialog(QApplication::activeWindow(), Qt::Window);
    viewer->setObjectName(QStringLiteral("HelpViewer"));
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
  auto* browser = viewer->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
  browser->setSearchPaths({QFileInfo(file).absolutePath()});
  browser->setSource(QUrl::fromLocalFile(file));
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
  return true;
}

QWidget* HelpViewerWindow() { return Viewer(); }

void CloseHelpWindows() {
  if (Viewer()) Viewer()->close();
}

void ShowHelp(QWidget* parent, int context, const QString& folder) {
  if (ShowHelpContext(context, folder)) return;
  Prompt p;
  p.kind = PromptKind::Error;
  p.caption = QCoreApplication::applicationName();
  p.text = QStringLiteral("The help could not be opened: its pages could not be written into %1.")
               .arg(folder.isEmpty() ? QStringLiteral("the html folder") : folder);
  Ask(parent, p);
}

void SetHelpHandler(HelpHandlerFunction handler) { Handler() = std::move(handler); }

}  // namespace tamlor
