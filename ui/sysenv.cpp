/*
 * Finds the program's folders from environment variables, with fixed defaults below the home
 * folder or the system folders. GetSpecialFolder does the work for the numbered folders and the
 * short getters only pass it an id. An empty result means that no folder is known, and callers
 * have to check for it before adding a file name.
 */
#include "ui/sysenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <stdexcept>

namespace tamlor {
namespace {

QString Env(const char* name) { return qEnvironmentVariable(name); }

// The user's home folder; empty without an absolute HOME (never the root
// folder, where a missing HOME would send every per-user file).
QString Home() {
  // Cleaning comes before the comparison, so that spellings such as "//" or "/." are recognised as
  // the root folder too.
  const QString home = QDir::cleanPath(Env("HOME"));
  return QDir::isAbsolutePath(home) && home != QStringLiteral("/") ? home : QString();
}

// A folder variable is used only when it holds an absolute path; a relative
// one would depend on the current directory.
QString AbsoluteEnv(const char* name) {
  const QString value = Env(name);
  return QDir::isAbsolutePath(value) ? value : QString();
}

// A lone "/" is kept, since stripping it would leave an empty path.
QString Strip(QString path) {
  while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
  return path;
}

}  // namespace

QString GetSpecialFolder(int folderId) {
  switch (folderId) {
    case kFolderAppData: {
      QString d = AbsoluteEnv("XDG_DATA_HOME");
      if (d.isEmpty() && !Home().isEmpty()) d = Home() + QStringLiteral("/.local/share");
      return Strip(d);
    }
    case kFolderCommonAppData: {
      // Empty and relative entries are dropped before the first is taken: "share::/opt/data/"
      // gives "/opt/data".
      QStringList dirs = Env("XDG_DATA_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
      dirs.removeIf([](const QString& d) { return !QDir::isAbsolutePath(d); });
      return Strip(dirs.isEmpty() ? QStringLiteral("/usr/local/share") : dirs.first());
    }
    case kFolderCommonFiles: {
      QString d = Env("TAMLOR_COMMON_FILES");
      // applicationDirPath() needs an application object; without one the fixed folder below is
      // used.
      if (d.isEmpty() && QCoreApplication::instance()) d = QCoreApplication::applicationDirPath();
      if (d.isEmpty()) d = QStringLiteral("/usr/local/lib");
      return Strip(d);
    }
    case kFolderPersonal: {
      QString d = AbsoluteEnv("XDG_DOCUMENTS_DIR");
      if (d.isEmpty() && !Home().isEmpty()) d = Home() + QStringLiteral("/Documents");
      return Strip(d);
    }
    default: throw std::runtime_error("Error in GetSpecialFolderLocation");
  }
}

QString GetAppDataFolder() { return GetSpecialFolder(kFolderAppData); }
QString GetCommonAppDataFolder() { return GetSpecialFolder(kFolderCommonAppData); }
QString GetCommonFilesFolder() { return GetSpecialFolder(kFolderCommonFiles); }
QString GetPersonalFolder() { return GetSpecialFolder(kFolderPersonal); }

QString GetDataFolder() {
  QString base = GetAppDataFolder();
  // Without a home folder and XDG_DATA_HOME the base is empty; the common folder always has a
  // default, so the path does not start at the root by accident.
  if (base.isEmpty()) base = GetCommonAppDataFolder();
  return base + QStringLiteral("/tamlor2008/");
}

QString GetConfigFolder() {
  QString d = AbsoluteEnv("XDG_CONFIG_HOME");
  if (d.isEmpty() && !Home().isEmpty()) d = Home() + QStringLiteral("/.config");
  return Strip(d);
}

// The id goes before the last dot, so "a.b.html" becomes "a.b-123.html" for process 123; a name
// without a dot gets it at the end.
QString ProcessFileName(const QString& name) {
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  const QString id = QLatin1Char('-') + QString::number(QCoreApplication::applicationPid());
  return dot < 0 ? name + id : name.left(dot) + id + name.mid(dot);
}

}  // namespace tamlor
