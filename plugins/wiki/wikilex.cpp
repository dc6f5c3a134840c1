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

TAMLOR_PLUGIN("Wikilex", "{7E3A1C52-94B0-4D6F-8A21-C5F0D3B8E741}",
              "{7E3A1C52-94B0-4D6F-8A21-C5F0D3B8E742}")
