#include "TScreen.hpp"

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

TPicture TScreen::DragCursorImage() {
  TPicture picture{32, 32, {}};
  for (const char* row : kDragCursor)
    for (int x = 0; x < 32; ++x)
      picture.Pixels.push_back(row[x] == 'X' ? 0xff000000u : row[x] == '.' ? 0xffffffffu : 0u);
  return picture;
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
