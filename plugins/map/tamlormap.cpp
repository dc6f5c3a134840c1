// The TamlorMap plug-in: where the selected language is spoken.
#include "plugins/map/mapframe.h"

namespace tamlor {

TMediaFrameBase* CreateMediaFrame(QWidget* parent) { return new langmap::TMediaFrame(parent); }

}  // namespace tamlor

TAMLOR_PLUGIN("TamlorMap", "{8C40EC4E-2B71-4F3A-9D56-0A7E1B3C5D81}",
              "{8C40EC4E-2B71-4F3A-9D56-0A7E1B3C5D82}")
