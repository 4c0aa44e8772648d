// How large a window's client area is so that its outer rectangle, frame
// included, is the one it is given: the outer size is in 96-dpi units, which
// grow with the display's scale to the nearest device pixel; the frame is the
// window manager's, in device pixels. Pure arithmetic.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include "TBounds.hpp"

namespace TOuterBounds {

// The client area's size in device pixels. A frame that leaves no client
// area is none.
QSize ClientSize(TBounds outer, QMargins frame, double scale);

// The device pixels that a frame drawn in scaled units (Qt's own
// decoration, on Wayland) takes from the outer size: the outer size's
// units less the frame's, back in device pixels, leave the client's.
QMargins DeviceFrame(TBounds outer, QMargins scaledFrame, double scale);

// The rectangle in scaled units that comes nearest to `device` once Qt
// scales its corner and its size.
QRect Unscaled(QRect device, double scale);

// A window manager that sizes a window in steps from a base size, as Qt
// asks it to when scaled (a step of one unit, a base of so many units, each
// to the nearest device pixel), lands on `device` exactly from this base,
// in scaled units; the smallest such, or none (0) where no base does.
QSize StepBase(QSize device, double scale);

}  // namespace TOuterBounds
