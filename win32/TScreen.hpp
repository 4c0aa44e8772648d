// The screen: the cursors the controls show, by name. The drag cursor, the
// one the window names, is the program's own picture. It keeps no state
// but the cursors it made, which last as long as the process.
// Which control shows which cursor is the control's.
#pragma once

#include <string_view>

#include "TBitmap.hpp"

struct HICON__;

enum class TCursor { crDrag };
// The cursor of that name ("crDrag"); throws std::invalid_argument for another.
TCursor CursorFromName(std::string_view name);

class TScreen {
 public:
  static HICON__* Cursor(TCursor cursor);
  // The drag cursor's picture: 32 x 32, hot spot at its top-left pixel.
  static TBitmap DragCursorImage();
};
