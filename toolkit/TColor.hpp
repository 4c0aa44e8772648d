// The color names the window uses, the same for both editions. The two fixed
// ones are plain RGB; the system ones are the desktop's. What each comes to
// is each edition's ColorToRGB (TColorRGB.hpp); which color each control
// uses is the control's.
#pragma once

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

// The color of that name ("clNavy"); throws std::invalid_argument for another.
TColor ColorFromName(std::string_view name);
