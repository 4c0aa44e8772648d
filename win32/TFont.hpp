// A font as the window describes it: a face, a character height in pixels
// at 96 dpi, bold or not, and a color. Where Windows lacks the face, its own
// font mapper picks the nearest.
// Which control uses which font is the window's; making the system's font
// object at a resolution is the controls' (TControl).
#pragma once

#include <string>

#include "TColor.hpp"

struct TFont {
  static constexpr char kClassicFace[] = "MS Sans Serif";

  std::string Name = kClassicFace;
  int Height = 11;  // character height (em size) in pixels at 96 dpi
  bool Bold = false;
  TColor Color = TColor::clNavy;

  friend bool operator==(const TFont&, const TFont&) = default;
};
