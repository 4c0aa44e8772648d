// What a color name comes to on the screen: the two fixed ones plain RGB; the
// system ones the desktop's, looked up each time they are resolved, so a
// change of the desktop's colors shows at the next paint.
#pragma once

#include <cstdint>

#include "TColor.hpp"

// A color's red, green and blue, 0 to 255 each.
struct TRGB {
  std::uint8_t Red = 0, Green = 0, Blue = 0;
  friend bool operator==(TRGB, TRGB) = default;
};

TRGB ColorToRGB(TColor color);
