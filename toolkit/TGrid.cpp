/*
 * Turns rows of text into an indexed-colour picture: one character is one pixel, and the place of
 * its symbol in the given list becomes the pixel's colour index. Input that does not fit raises
 * std::invalid_argument, so a half-drawn picture is never returned.
 */
#include "toolkit/TGrid.hpp"

#include <cstring>
#include <stdexcept>
#include <string>

QImage ImageFromGrid(std::span<const char* const> rows, int width, int colourCount,
                     std::initializer_list<TGridColour> colours) {
  if (static_cast<int>(colours.size()) > colourCount)
    throw std::invalid_argument("a picture of " + std::to_string(colourCount) +
                                " colours cannot use " + std::to_string(colours.size()));
  QImage image(width, static_cast<int>(rows.size()), QImage::Format_Indexed8);
  // Entries beyond the given colours stay black: with a count of 16 and 3 colours, indexes 3 to 15
  // are black and no pixel uses them.
  QList<QRgb> table(colourCount, qRgb(0, 0, 0));
  int index = 0;
  for (const TGridColour& entry : colours) table[index++] = entry.colour;
  image.setColorTable(table);

  for (int y = 0; y < image.height(); ++y) {
    const char* row = rows[y];
    if (static_cast<int>(std::strlen(row)) != width)
      throw std::invalid_argument("picture row " + std::to_string(y) + " is " +
                                  std::to_string(std::strlen(row)) + " wide, not " +
                                  std::to_string(width));
    for (int x = 0; x < width; ++x) {
      int colour = 0;
      for (const TGridColour& entry : colours) {
        if (entry.symbol == row[x]) break;
        ++colour;
      }
      // The search passed the end of the list: with 3 colours, 0 to 2 are matches and 3 means
      // none.
      if (colour == static_cast<int>(colours.size()))
        throw std::invalid_argument(std::string("picture symbol '") + row[x] + "' at row " +
                                    std::to_string(y) + " names no colour");
      image.setPixel(x, y, static_cast<uint>(colour));
    }
  }
  return image;
}
