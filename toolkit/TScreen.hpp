// The screen object: the cursors the controls show, by name. The drag
// cursor is the toolkit's own picture; the others are the desktop's.
#pragma once

#include <QCursor>
#include <QImage>

enum class TCursor { crDefault, crIBeam, crDrag };

class TScreen {
 public:
  QCursor Cursor(TCursor cursor) const;

  // The drag cursor's picture: 32 x 32, hot spot at its top-left pixel.
  static QImage DragCursorImage();
};

TScreen& Screen();
