// The application's tool-tip settings, in one place: the delay before a
// tool-tip shows, how long it stays up, and its background color. The
// application sets them; the style and the controls that show tool-tips
// read them.
// Showing a tool-tip is the control's (TSpeedButton).
#pragma once

#include <QColor>

namespace THint {

// Milliseconds before a tool-tip shows: 500.
int Pause();
// Milliseconds a tool-tip stays up: 2500 until changed.
int HidePause();
void SetHidePause(int ms);
void SetColor(const QColor& color);

}  // namespace THint
