// An event handler: a member of the window, given the control that raised the
// event, which it may ignore.
#pragma once

#include <functional>

class QObject;

using TNotifyEvent = std::function<void(QObject* Sender)>;

// A control's place and size in its window's client area, in 96-dpi pixels.
struct TBounds {
  int Left, Top, Width, Height;
};
