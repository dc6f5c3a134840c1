// Flag pictures of the paradigm-class library. A flag is written as text:
// palette lines "X #RRGGBB" (one character per colour), then one line of
// pixels per picture row, each a character of the palette. "#" lines are
// comments.
#pragma once

#include <string>
#include <string_view>

namespace tamlor::sto {

inline constexpr int kFlagWidth = 20;
inline constexpr int kFlagHeight = 14;

// The flag as a 24-bit Windows bitmap file of 20 x 14 pixels. Throws
// std::runtime_error for a text of another size or with unknown colours.
std::string FlagBitmap(std::string_view text);

}  // namespace tamlor::sto
