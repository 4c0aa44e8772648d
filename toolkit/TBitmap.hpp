// A picture as pixels: 32-bit ARGB values (alpha in the top byte, 0 fully
// transparent; then red, green, blue), row after row from the top. Standard
// C++ only: how a control shows it is the control's.
#pragma once

#include <cstdint>
#include <vector>

struct TBitmap {
  int Width = 0, Height = 0;
  std::vector<std::uint32_t> Pixels;  // Width * Height, row after row

  std::uint32_t Pixel(int x, int y) const { return Pixels.at(y * Width + x); }

  static constexpr std::uint32_t Rgb(int red, int green, int blue, int alpha = 255) {
    return static_cast<std::uint32_t>(alpha) << 24 | static_cast<std::uint32_t>(red) << 16 |
           static_cast<std::uint32_t>(green) << 8 | static_cast<std::uint32_t>(blue);
  }
};
