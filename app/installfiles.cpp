/*
 * Copies the html files built into the program as resources into a folder on disk, going on to the
 * next file when one copy fails.
 */
#include "app/installfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace tamlor {

bool InstallHtmlFiles(const QString& htmlFolder) {
  bool ok = true;
  QDir().mkpath(htmlFolder);
  QDirIterator it(QStringLiteral(":/html"));
  while (it.hasNext()) {
    const QString src = it.next();
    const QString dst = QDir(htmlFolder).filePath(it.fileName());
    // QFile::copy does not overwrite, so without this test a file already present would be counted
    // as a failure.
    if (QFile::exists(dst)) continue;
    if (!QFile::copy(src, dst)) {
      ok = false;
      continue;
    }
    // Resource copies are read-only; the user owns the copy.
    QFile::setPermissions(
        dst, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  }
  return ok;
}

}  // namespace tamlor
