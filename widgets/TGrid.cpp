#include "TGrid.hpp"

#include <cstring>
#include <stdexcept>
#include <string>

QImage ImageFromGrid(std::span<const char* const> rows, int width, int colorCount,
                     std::initializer_list<TGridColor> colors) {
  // Keeps the writes to the table below within its colorCount entries.
  if (static_cast<int>(colors.size()) > colorCount)
    throw std::invalid_argument("a picture of " + std::to_string(colorCount) +
                                " colors cannot use " + std::to_string(colors.size()));
  QImage image(width, static_cast<int>(rows.size()), QImage::Format_Indexed8);
  // Entries beyond the given colors stay black.
  QList<QRgb> table(colorCount, qRgb(0, 0, 0));
  int index = 0;
  for (const TGridColor& entry : colors) table[index++] = entry.color;
  image.setColorTable(table);

  for (int y = 0; y < image.height(); ++y) {
    const char* row = rows[y];
    // Checked before the pixels are read, so row[x] stays inside the string.
    if (static_cast<int>(std::strlen(row)) != width)
      throw std::invalid_argument("picture row " + std::to_string(y) + " is " +
                                  std::to_string(std::strlen(row)) + " wide, not " +
                                  std::to_string(width));
    for (int x = 0; x < width; ++x) {
      // With symbols a, b, c, a 'c' stops at 2; no match ends at 3, the list's size.
      int color = 0;
      for (const TGridColor& entry : colors) {
        if (entry.symbol == row[x]) break;
        ++color;
      }
      if (color == static_cast<int>(colors.size()))
        throw std::invalid_argument(std::string("picture symbol '") + row[x] + "' at row " +
                                    std::to_string(y) + " names no color");
      image.setPixel(x, y, static_cast<uint>(color));
    }
  }
  return image;
}
