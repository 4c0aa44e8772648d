#include "TScreen.hpp"

#include "TGrid.hpp"
#include "TWinPicture.hpp"

namespace {

// The arrow pointer resting on a blank sheet. X black, . white, blank
// transparent: the Linux edition's picture (widgets/TScreen.cpp).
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

TBitmap TScreen::DragCursorImage() {
  return BitmapFromGrid(
      kDragCursor, 32,
      {{'X', TBitmap::Rgb(0, 0, 0)}, {'.', TBitmap::Rgb(255, 255, 255)}, {' ', 0}});
}

HICON__* TScreen::Cursor(TCursor cursor) {
  switch (cursor) {
    case TCursor::crDrag: {
      static const HCURSOR drag = win32::CursorOf(DragCursorImage(), 0, 0);
      return drag;
    }
  }
  return LoadCursorW(nullptr, IDC_ARROW);
}
