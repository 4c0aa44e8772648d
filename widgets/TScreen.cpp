#include "TScreen.hpp"

#include <QPixmap>

#include "QtConvert.hpp"
#include "TDragCursor.hpp"

QImage TScreen::DragCursorImage() {
  return ToQImage(DragCursorPicture());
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
      // The hot spot (0, 0) is the arrow's tip, the first X of the first row; a picture with its
      // tip elsewhere needs other numbers here.
      return QCursor(QPixmap::fromImage(DragCursorImage()), 0, 0);
  }
  // Reached only for a value that is no enumerator; without it such a call would run off the end
  // of the function.
  return Qt::ArrowCursor;
}
