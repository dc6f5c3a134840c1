// Flag pictures of the paradigm-class library. A flag is written as text:
// palette lines "X #RRGGBB" (one character per colour), then one line of
// pixels per picture row, each a character of the palette. "#" lines are
// comments.
#pragma once

#include <string_view>

#include "objectmodel/bitmap.h"

namespace tamlor::sto {

inline constexpr int kFlagWidth = 20;
inline constexpr int kFlagHeight = 14;

// Draws the flag into bitmap (20 x 14 pixels). Throws std::runtime_error
// for a text of another size or with unknown colours.
void DrawFlag(std::string_view text, TBitmap& bitmap);

}  // namespace tamlor::sto
