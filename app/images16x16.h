// The program's list of 16-by-16 pictures, by index (the tab pictures that
// plug-ins name with "iconindex").
#pragma once

#include <QIcon>

namespace tamlor {

inline constexpr int kImages16x16Count = 16;

// The picture at index; a null icon outside 0 .. kImages16x16Count - 1.
QIcon Images16x16(int index);

}  // namespace tamlor
