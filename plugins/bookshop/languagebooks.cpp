// The LanguageBooks plug-in: its view, writing "amazon.html" into the
// per-user HTML folder, with the book shop from the settings.
#include "plugins/bookshop/bookframe.h"
#include "ui/sysenv.h"

namespace tamlor {

TMediaFrameBase* CreateMediaFrame(QWidget* parent) {
  return new amazon::TMediaFrame(
      parent, amazon::TBookShopSettings::Read(),
      GetDataFolder() + QStringLiteral("html/") + ProcessFileName(QStringLiteral("amazon.html")));
}

}  // namespace tamlor

TAMLOR_PLUGIN("TamlorAmazon", "{936F3852-FDA5-47D0-87A0-CFEA7BA6AE12}",
              "{BED66B68-84E6-4A0F-AF3C-53D28F9A2E15}")
