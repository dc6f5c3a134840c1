// The operating-system report of the technical information. The desktop
// platform's version codes have no counterpart here: the code is 0 and the
// text names the running kernel.
#pragma once

#include <QString>

namespace tamlor {

struct OsVersion {
  int code = 0;
  int major = 0;
  int minor = 0;
  int build = 0;
  QString servicePack;  // the kernel's version string
  QString system;       // kernel name, "Linux"
};

OsVersion GetWindowsVersion();
int GetWindowsVersionCode();
bool IsWindows2000OrLater();
// "<system>, v. <major>.<minor>.<build>, sp "<version string>""
QString GetWindowsVersionText();

}  // namespace tamlor
