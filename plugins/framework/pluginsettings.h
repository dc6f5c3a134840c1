// The settings of a plug-in: group "plugins/<name>" of the program's settings
// file (app/settings.h), read once when the plug-in's view is made. A value
// that is missing or empty falls back to the plug-in's default.
#pragma once

#include <QString>

namespace tamlor {

QString ReadPluginSetting(const QString& plugin, const QString& key, const QString& fallback);

}  // namespace tamlor
