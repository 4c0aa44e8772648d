// A picture as pixels, whatever draws it: its width and height, and its
// pixels row by row from the top, each 0xAARRGGBB (alpha 0 transparent).
// Making the system's bitmaps, icons and cursors of it is the toolkit's
// (TWinPicture).
#pragma once

#include <cstdint>
#include <vector>

struct TPicture {
  int Width = 0, Height = 0;
  std::vector<std::uint32_t> Pixels;
};
