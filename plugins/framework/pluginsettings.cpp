/*
 * Looks up one value of a plug-in in the program's INI file, through a QSettings object made for
 * each call.
 */
#include "plugins/framework/pluginsettings.h"

#include <QSettings>
#include <QStandardPaths>

namespace tamlor {

QString ReadPluginSetting(const QString& plugin, const QString& key, const QString& fallback) {
  // The program's settings file: $XDG_CONFIG_HOME (else ~/.config) + "/Tamlor/Tamlor.ini".
  QSettings ini(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                    QStringLiteral("/Tamlor/Tamlor.ini"),
                QSettings::IniFormat);
  const QString value =
      ini.value(QStringLiteral("plugins/%1/%2").arg(plugin, key)).toString().trimmed();
  // The value was trimmed above, so one made of blanks alone also gives the fallback.
  return value.isEmpty() ? fallback : value;
}

}  // namespace tamlor
