// The application's tool-tip settings, in one place: the delay before a
// tool-tip shows, how long it stays up, and its background color. The
// application sets them; every tool-tip window (THintWindow) follows them,
// those already made included.
#pragma once

#include "TColor.hpp"

namespace THint {

// Milliseconds before a tool-tip shows: 500.
int Pause();
// Milliseconds a tool-tip stays up: 2500 until changed.
int HidePause();
void SetHidePause(int ms);
// The background, resolved each time a tool-tip window follows the settings.
TColor Color();
void SetColor(TColor color);

}  // namespace THint
