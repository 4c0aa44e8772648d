// Pictures kept as character grids, one character a pixel: each symbol
// names a color (ARGB, opaque or transparent). A row of another length or a
// character that names no color is a fault in the program:
// std::invalid_argument. Standard C++ only.
//
//   BitmapFromGrid({"#.", ".#"}, 2, {{'#', TBitmap::Rgb(128, 128, 128)}, {'.', 0}})
//     -> 2 x 2, grey on the diagonal, transparent elsewhere
//   BitmapFromGrid({"#.", "#"}, ...) -> throws "picture row 1 is 1 wide, not 2"
// What the pictures are is the window's (Pictures) and the screen's (TScreen).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "TBitmap.hpp"

struct TGridColor {
  char symbol;
  std::uint32_t color;  // ARGB: an alpha of 0 is transparent
};

TBitmap BitmapFromGrid(std::span<const char* const> rows, int width,
                       std::initializer_list<TGridColor> colors);
