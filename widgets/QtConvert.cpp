/*
 * Copies a bitmap's pixels into a new QImage.
 */
#include "QtConvert.hpp"

#include <cstring>

QImage ToQImage(const TBitmap& bitmap) {
  if (bitmap.Width <= 0 || bitmap.Height <= 0) return {};
  QImage image(bitmap.Width, bitmap.Height, QImage::Format_ARGB32);
  // Rows lie end to end in Pixels: at width 3, row 2 starts at 6.
  for (int y = 0; y < bitmap.Height; ++y)
    std::memcpy(image.scanLine(y), &bitmap.Pixels.at(static_cast<std::size_t>(y) * bitmap.Width),
                static_cast<std::size_t>(bitmap.Width) * sizeof(std::uint32_t));
  return image;
}
