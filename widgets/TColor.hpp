// The color names the window uses. The two fixed ones are plain RGB; the
// system ones are looked up in the application palette each time they are
// resolved, so a change of the desktop theme shows at the next paint.
// Which color each control uses is the control's.
#pragma once

#include <QColor>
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

QColor ColorToRGB(TColor color);
// The color of that name ("clNavy"); throws std::invalid_argument for another.
TColor ColorFromName(std::string_view name);
