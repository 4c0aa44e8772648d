/*
 * Gives out cursors by name: two are the desktop's own shapes, while the drag cursor is painted
 * from a table of characters and built anew at each request. Callers share one TScreen through
 * Screen(), and it holds no state.
 */
#include "toolkit/TScreen.hpp"

#include <QPixmap>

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
  QImage image(32, 32, QImage::Format_ARGB32);
  // Both loops run to 32, the table's rows and columns, so table, image and loops must change size
  // together.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const char c = kDragCursor[y][x];
      // The top byte is alpha: X gives opaque black, a dot opaque white, and other characters a
      // clear pixel. The second row, "X.X", thus starts black, white, black.
      image.setPixel(x, y, c == 'X' ? 0xFF000000 : c == '.' ? 0xFFFFFFFF : 0x00000000);
    }
  return image;
}

QCursor TScreen::Cursor(TCursor cursor) const {
  switch (cursor) {
    case TCursor::crDefault:
      return Qt::ArrowCursor;
    case TCursor::crIBeam:
      return Qt::IBeamCursor;
    case TCursor::crDrag:
      // A QPixmap needs the application object to exist already. The hot spot 0, 0 is the arrow's
      // tip, the first X of the first row.
      return QCursor(QPixmap::fromImage(DragCursorImage()), 0, 0);
  }
  // Reached only by a value that is none of the enumerators.
  return Qt::ArrowCursor;
}

TScreen& Screen() {
  static TScreen screen;
  return screen;
}
