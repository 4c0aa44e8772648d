// The calculate button's picture as its description gives it, pixel by pixel:
// a green right-pointing triangle with a black outline, one pixel wide on the
// left and upper edges and two on the lower one, on white.
#pragma once

#include <QColor>

inline QRgb DescribedButtonPixel(int row, int column) {
  const QRgb black = qRgb(0, 0, 0), green = qRgb(0, 255, 0), white = qRgb(255, 255, 255);
  const int r = row, c = column;
  if (r == 0 || r == 15) return c == 3 || c == 4 ? black : white;
  if (r == 14) return c >= 3 && c <= 5 ? black : white;
  if (c == 3) return black;
  if (r <= 7) return c >= 4 && c <= r + 3 ? green : c == r + 4 ? black : white;
  return c >= 4 && c <= 17 - r ? green : c == 18 - r || c == 19 - r ? black : white;
}
