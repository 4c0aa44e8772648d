// Qt's X11 code opens the display through Xlib, which, where the connection
// breaks under it, says a line of its own and ends the process with exit
// code 1. The program says its own line and ends its own way instead.
// What ending means is the caller's (TStartUp).
#pragma once

namespace TXlib {

// `handler` runs where Xlib finds the display gone; it does not return.
void OnLostDisplay(void (*handler)());

}  // namespace TXlib
