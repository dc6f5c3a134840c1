/*
 * Fills an OsVersion from uname() and formats it as one line of text, asking the kernel again on
 * each call. The code field is left at 0, so the test on version codes gives false.
 */
#include "ui/osversion.h"

#include <sys/utsname.h>

#include <QStringList>

namespace tamlor {

OsVersion GetWindowsVersion() {
  OsVersion v;
  struct utsname u {};
  if (uname(&u) != 0) {
    v.system = QStringLiteral("Unknown operating system");
    return v;
  }
  v.system = QString::fromLocal8Bit(u.sysname);
  // "6.1.0-13-amd64" -> 6, 1, 0
  const QStringList parts = QString::fromLocal8Bit(u.release).split(QLatin1Char('.'));
  // Reads the leading digits of part i, so "0-13-amd64" stops at the dash and gives 0. A missing
  // part or one without leading digits also gives 0.
  auto num = [&](int i) {
    if (i >= parts.size()) return 0;
    QString digits;
    for (QChar c : parts[i]) {
      if (!c.isDigit()) break;
      digits += c;
    }
    return digits.toInt();
  };
  v.major = num(0);
  v.minor = num(1);
  v.build = num(2);
  v.servicePack = QString::fromLocal8Bit(u.version).left(128);
  return v;
}

int GetWindowsVersionCode() { return GetWindowsVersion().code; }

bool IsWindows2000OrLater() {
  int c = GetWindowsVersionCode();
  return c == 5 || c == 6 || c == 8;
}

QString GetWindowsVersionText() {
  OsVersion v = GetWindowsVersion();
  return QStringLiteral("%1, v. %2.%3.%4, sp \"%5\"")
      .arg(v.system)
      .arg(v.major)
      .arg(v.minor)
      .arg(v.build)
      .arg(v.servicePack);
}

}  // namespace tamlor
