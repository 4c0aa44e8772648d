#include "TScreen.hpp"

#include <QPixmap>

#include "QtConvert.hpp"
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

QImage TScreen::DragCursorImage() {
  return ToQImage(
      BitmapFromGrid(kDragCursor, 32,
                     {{'X', TBitmap::Rgb(0, 0, 0)}, {'.', TBitmap::Rgb(255, 255, 255)}, {' ', 0}}));
}

int TScreen::CursorHeight(TCursor cursor) {
  switch (cursor) {
    case TCursor::crDrag: {
      const QImage picture = DragCursorImage();
      for (int y = picture.height() - 1; y >= 0; --y)
        for (int x = 0; x < picture.width(); ++x)
          if (qAlpha(picture.pixel(x, y)) != 0) return y + 1;
      return 0;
    }
  }
  return 0;
}

QCursor TScreen::Cursor(TCursor cursor) {
  switch (cursor) {
    case TCursor::crDrag:
      return QCursor(QPixmap::fromImage(DragCursorImage()), 0, 0);
  }
  return Qt::ArrowCursor;
}
