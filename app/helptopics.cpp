/*
 * Opens help pages by topic number. ShowHelpContext first offers the number to an installed
 * handler; without one it finds the page in the built-in topic list, copies the built-in help
 * files to a folder on disk and opens the page from there.
 */
#include "app/helptopics.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QUrl>

#include "app/settings.h"
#include "app/shellopen.h"

namespace tamlor {
namespace {

HelpHandlerFunction& Handler() {
  // Made on first use, so a handler can be set whatever the order of static initialisation.
  static HelpHandlerFunction handler;
  return handler;
}

// topics.txt: "<number> TAB <page>" lines; "#" starts a comment line.
const QHash<int, QString>& Topics() {
  // Read once and kept; if the resource cannot be opened, the table stays empty for the whole run.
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
      // When a number occurs twice, the later line wins.
      if (ok) t.insert(number, line.mid(tab + 1).trimmed());
    }
    return t;
  }();
  return topics;
}

bool SameContents(const QString& file, const QByteArray& data) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) && f.readAll() == data;
}

}  // namespace

QString HelpTopicPage(int context) { return Topics().value(context); }

QString HelpFolder() {
  // The empty result makes InstallHelpFiles return false.
  if (HtmlFolder.isEmpty()) return {};
  return QDir(HtmlFolder).filePath(QStringLiteral("help")) + QLatin1Char('/');
}

bool InstallHelpFiles(const QString& folder) {
  if (folder.isEmpty() || !QDir().mkpath(folder)) return false;
  bool ok = true;
  QDirIterator it(QStringLiteral(":/help"));
  while (it.hasNext()) {
    QFile src(it.next());
    if (!src.open(QIODevice::ReadOnly)) {
      ok = false;
      // One failed file does not stop the others from being copied, but the result is false.
      continue;
    }
    const QByteArray data = src.readAll();
    const QString dst = QDir(folder).filePath(it.fileName());
    // Files that already have the right contents are not written again.
    if (SameContents(dst, data)) continue;
    QFile out(dst);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(data) != data.size())
      ok = false;
  }
  return ok;
}

bool ShowHelpContext(int context) { return ShowHelpContext(context, HelpFolder()); }

bool ShowHelpContext(int context, const QString& folder) {
  // With a handler set, its result is final and the folder is not used.
  if (Handler()) return Handler()(context);
  QString page = HelpTopicPage(context);
  // An unknown topic falls back to the contents page.
  if (page.isEmpty()) page = HelpTopicPage(kHelpContents);
  if (page.isEmpty() || !InstallHelpFiles(folder)) return false;
  // The names are simply joined, so the folder must end with a slash, as HelpFolder's does.
  return ShellOpen(QUrl::fromLocalFile(folder + page).toString());
}

void SetHelpHandler(HelpHandlerFunction handler) { Handler() = std::move(handler); }

}  // namespace tamlor
