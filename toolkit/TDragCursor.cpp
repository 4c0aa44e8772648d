/*
 * Turns a cursor drawn as text, one character to a pixel, into a TBitmap. The drawing is constant,
 * and BitmapFromGrid makes a new bitmap from it at each call.
 */
#include "TDragCursor.hpp"

#include "TGrid.hpp"

namespace {

// The arrow pointer resting on a blank sheet. X black, . white, blank transparent.
constexpr const char* kDragCursor[32] = {
    "XX                              ", "X.X                             ",
    "X..X                            ", "X...X                           ",
    "X....X                          ", "X.....X                         ",
    "X......X                        ", "X.......X                       ",
    "X........X                      ", "X.........X                     ",
    "X......XXXXX                    ", "X...X..X                        ",
    "X..X X..X                       ", "X.X XX..XXXXXXX                 ",
    "XX  X.X..X....X                 ", "X   X.X..X....X                 ",
    "    X..X..X...X                 ", "    X..X..X...X                 ",
    "    X...X..X..X                 ", "    X....XX...X                 ",
    "    X.........X                 ", "    X.........X                 ",
    "    X.........X                 ", "    X.........X                 ",
    "    X.........X                 ", "    XXXXXXXXXXX                 ",
    "                                ", "                                ",
    "                                ", "                                ",
    "                                ", "                                ",
};

}  // namespace

// The array's size rejects surplus rows only: a row left out becomes a null pointer, which
// BitmapFromGrid would pass to strlen, so all 32 must be there.
TBitmap DragCursorPicture() {
  // X becomes 0xFF000000 and the dot 0xFFFFFFFF, as Rgb's alpha defaults to 255; the blank is 0,
  // whose alpha byte is 0.
  return BitmapFromGrid(
      kDragCursor, 32,
      {{'X', TBitmap::Rgb(0, 0, 0)}, {'.', TBitmap::Rgb(255, 255, 255)}, {' ', 0}});
}
