// A picture (TBitmap) as what Windows draws: a 32-bit bitmap with its
// alpha, an icon or cursor with its mask. The caller owns what it gets
// (DeleteObject, DestroyIcon).
#pragma once

#include "TBitmap.hpp"
#include "TWin32.hpp"

namespace win32 {

// Top-down, 32 bits a pixel, its colors multiplied by their alpha.
HBITMAP BitmapOf(const TBitmap& picture);

// An icon, or a cursor with its hot spot, of the picture.
HICON IconOf(const TBitmap& picture);
HCURSOR CursorOf(const TBitmap& picture, int hotX, int hotY);

}  // namespace win32
