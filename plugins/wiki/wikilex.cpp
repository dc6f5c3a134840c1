// The Wikilex plug-in: its view, with the endpoint from the settings.
#include "plugins/framework/pluginsettings.h"
#include "plugins/wiki/wikiframe.h"

namespace tamlor {

TMediaFrameBase* CreateMediaFrame(QWidget* parent) {
  return new wikilex::TMediaFrame(
      parent, ReadPluginSetting(QStringLiteral("Wikilex"), QStringLiteral("endpoint"),
                                QString::fromLatin1(wikilex::kDefaultEndpoint)));
}

}  // namespace tamlor

TAMLOR_PLUGIN("Wikilex", "{9BB4E2A8-AEDF-4108-809B-7B53E091A3FB}",
              "{A16BEF25-970F-4AD8-9871-7ED719DE80F2}")
