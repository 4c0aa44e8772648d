// Pictures kept as character grids, one character a pixel, decoded into
// indexed images: each symbol names an entry of the color table (opaque or
// transparent), in the order given, and the table has as many entries as
// the picture's format (16, 256). A row of another length or a character
// that names no color is a fault in the program: std::invalid_argument.
//
//   ImageFromGrid({"#.", ".#"}, 2, 16, {{'#', qRgb(128, 128, 128)}, {'.', qRgb(255, 255, 255)}})
//     -> 2 x 2, grey on the diagonal
//   ImageFromGrid({"#.", "#"}, ...) -> throws "picture row 1 is 1 wide, not 2"
// What the pictures are is the window's (window/Pictures).
#pragma once

#include <QImage>
#include <initializer_list>
#include <span>

struct TGridColor {
  char symbol;
  QRgb color;  // with its alpha: 0 is transparent
};

QImage ImageFromGrid(std::span<const char* const> rows, int width, int colorCount,
                     std::initializer_list<TGridColor> colors);
