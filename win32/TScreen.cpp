/*
 * Supplies the cursors that controls show, with the arrow as fallback.
 */
#include "TScreen.hpp"

#include "TDragCursor.hpp"
#include "TWinPicture.hpp"

TBitmap TScreen::DragCursorImage() {
  return DragCursorPicture();
}

HICON__* TScreen::Cursor(TCursor cursor) {
  switch (cursor) {
    case TCursor::crDrag: {
      // Made once and shared, so callers must not destroy it.
      static const HCURSOR drag = win32::CursorOf(DragCursorImage(), 0, 0);
      return drag;
    }
  }
  return LoadCursorW(nullptr, IDC_ARROW);
}
