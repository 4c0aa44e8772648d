// The drag cursor's picture, the program's own, for both editions: the arrow
// pointer resting on a blank sheet, 32 x 32, its hot spot at the top-left
// pixel. Making a cursor of it is each edition's TScreen's.
#pragma once

#include "TBitmap.hpp"

TBitmap DragCursorPicture();
