// The screen: the cursors the controls show, by name. The drag cursor, the
// one the window names, is the program's own picture. It keeps no state, so
// it needs no object.
// Which control shows which cursor is the control's.
#pragma once

#include <QCursor>
#include <QImage>
#include <string_view>

enum class TCursor { crDrag };
// The cursor of that name ("crDrag"); throws std::invalid_argument for another.
TCursor CursorFromName(std::string_view name);

class TScreen {
 public:
  static QCursor Cursor(TCursor cursor);

  // The drag cursor's picture: 32 x 32, hot spot at its top-left pixel.
  static QImage DragCursorImage();
  // How far the cursor's picture reaches below its hot spot, in pixels:
  // 26 for the drag cursor.
  static int CursorHeight(TCursor cursor);
};
