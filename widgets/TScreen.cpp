#include "widgets/TScreen.hpp"

#include <QPixmap>

#include "widgets/TGrid.hpp"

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
  return ImageFromGrid(
      kDragCursor, 32, 16,
      {{'X', qRgba(0, 0, 0, 255)}, {'.', qRgba(255, 255, 255, 255)}, {' ', qRgba(0, 0, 0, 0)}});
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
