// A font as the window describes it: a face, a character height in pixels
// at 96 dpi, bold or not, and a colour. The face falls back to Liberation
// Sans, whose widths are close, where the system lacks it.
#pragma once

#include <QFont>
#include <QString>

#include "toolkit/TColor.hpp"

struct TFont {
  QString Name = QStringLiteral("MS Sans Serif");
  int Height = 11;  // character height (em size) in pixels
  bool Bold = false;
  TColor Color = TColor::clNavy;

  QFont ToQFont() const;
};
