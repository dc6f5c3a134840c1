// The TamlorMap plug-in: where the selected language is spoken.
#include "plugins/map/mapframe.h"

namespace tamlor {

TMediaFrameBase* CreateMediaFrame(QWidget* parent) { return new langmap::TMediaFrame(parent); }

}  // namespace tamlor

TAMLOR_PLUGIN("TamlorMap", "{8C40EC4E-B08C-4AB6-8C24-3815C156F263}",
              "{1E9EB96A-6C2E-4145-B0A5-DE7951B36565}")
