// The color names the window uses. The two fixed ones are plain RGB; the
// system ones are the desktop's, looked up each time they are resolved, so
// a change of the desktop's colors shows at the next paint.
// Which color each control uses is the control's.
#pragma once

#include <cstdint>
#include <string_view>

enum class TColor {
  clNavy,
  clWhite,
  clBtnFace,       // face of buttons and dialogs
  clWindow,        // background of text fields
  clBtnHighlight,  // lit edges of raised elements
  clBtnShadow,     // shaded edges
  cl3DDkShadow,    // outermost shaded edges of raised buttons
  clInfoBk,        // tool-tip background
};

// A color's red, green and blue, 0 to 255 each.
struct TRGB {
  std::uint8_t Red = 0, Green = 0, Blue = 0;
  friend bool operator==(TRGB, TRGB) = default;
};

TRGB ColorToRGB(TColor color);
// The color of that name ("clNavy"); throws std::invalid_argument for another.
TColor ColorFromName(std::string_view name);
