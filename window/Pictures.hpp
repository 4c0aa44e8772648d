// The program's two pictures, kept as character grids: the calculate
// button's green triangle and the window icon, which is also the program's
// own icon on the desktop.
// Decoding a grid into pixels is TGrid's.
#pragma once

#include "TBitmap.hpp"

// 16 x 16, black, green and white; white (its bottom-left pixel) is transparent.
TBitmap ButtonPicture();

// 32 x 32, grey and white, fully opaque: a sheet coming out of a printer.
TBitmap WindowIcon();
