// The LanguageBooks plug-in: its view, writing "amazon.html" into the
// per-user HTML folder, with the book shop from the settings.
#include "plugins/bookshop/bookframe.h"
#include "ui/sysenv.h"

namespace tamlor {

TMediaFrameBase* CreateMediaFrame(QWidget* parent) {
  return new amazon::TMediaFrame(parent, amazon::TBookShopSettings::Read(),
                                 GetDataFolder() + QStringLiteral("html/amazon.html"));
}

}  // namespace tamlor

TAMLOR_PLUGIN("TamlorAmazon", "{3B9D6F20-5A7C-4E18-B3D4-91C2E6A0F531}",
              "{3B9D6F20-5A7C-4E18-B3D4-91C2E6A0F532}")
