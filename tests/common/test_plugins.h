// The test plug-ins (tests/plugins/testtab) in a plug-in folder of the test
// program's own: copied once into a temporary folder, registered on demand
// in the class registry that $TAMLOR_CLASS_REGISTRY names at that moment.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <stdexcept>

#include "platform/automation/automation.h"

namespace tamlor {

inline const char* const kTestTab = "TamlorTestTab.so";
inline const char* const kTestTab2 = "TamlorTestTab2.so";

// The folder (ending in "/") holding copies of both test plug-ins.
inline QString TestPluginFolder() {
  static QTemporaryDir dir;
  static const bool copied = [] {
    for (const char* name : {kTestTab, kTestTab2}) {
      const QString from = QStringLiteral(TAMLOR_TESTPLUGIN_DIR "/") + QLatin1String(name);
      if (!QFile::copy(from, dir.filePath(QLatin1String(name))))
        throw std::runtime_error("cannot copy " + from.toStdString());
    }
    return true;
  }();
  (void)copied;
  return dir.path() + QLatin1Char('/');
}

// Registers a test plug-in of the folder, as its installer would.
inline void RegisterTestPlugin(const char* name) {
  const QString path = TestPluginFolder() + QLatin1String(name);
  if (Failed(ServerLibrary::Load(path.toStdString()).Register()))
    throw std::runtime_error("cannot register " + path.toStdString());
}

}  // namespace tamlor
