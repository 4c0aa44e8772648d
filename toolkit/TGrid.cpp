/*
 * Converts rows of text to ARGB pixels by looking each character up in a color list; the first bad
 * row or symbol throws, so no partial picture is returned.
 */
#include "TGrid.hpp"

#include <cstring>
#include <stdexcept>
#include <string>

TBitmap BitmapFromGrid(std::span<const char* const> rows, int width,
                       std::initializer_list<TGridColor> colors) {
  TBitmap bitmap{width, static_cast<int>(rows.size()), {}};
  bitmap.Pixels.reserve(rows.size() * static_cast<std::size_t>(width));
  for (int y = 0; y < bitmap.Height; ++y) {
    const char* row = rows[y];
    // Checked before the row is read, so row[x] stays within the string and Pixels ends up Width *
    // Height long.
    if (static_cast<int>(std::strlen(row)) != width)
      throw std::invalid_argument("picture row " + std::to_string(y) + " is " +
                                  std::to_string(std::strlen(row)) + " wide, not " +
                                  std::to_string(width));
    for (int x = 0; x < width; ++x) {
      const TGridColor* named = nullptr;
      for (const TGridColor& entry : colors)
        if (entry.symbol == row[x]) {
          // A symbol listed twice takes its first color.
          named = &entry;
          break;
        }
      if (!named)
        throw std::invalid_argument(std::string("picture symbol '") + row[x] + "' at row " +
                                    std::to_string(y) + " names no color");
      bitmap.Pixels.push_back(named->color);
    }
  }
  return bitmap;
}
