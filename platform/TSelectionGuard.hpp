// Any X client may ask the program for the text it has selected (PRIMARY) or
// copied (CLIPBOARD), and Qt's X11 code trusts what the request says: a
// MULTIPLE request whose list holds an odd number of atoms makes it write
// past its buffer, a huge list makes it work through every entry. The guard
// sees each request before Qt does and refuses one that is malformed (as
// ICCCM refuses: a SelectionNotify without a property); a sound one goes on
// to Qt.
// What is selected or copied, and answering sound requests, is Qt's.
#pragma once

namespace TSelectionGuard {

// From now on, for the application's X11 connection; elsewhere nothing.
void Install();

}  // namespace TSelectionGuard
