// Any X client may ask the program for the text it has selected (PRIMARY) or
// copied (CLIPBOARD), and Qt's X11 code trusts what the request says: a
// MULTIPLE request whose list holds an odd number of atoms makes it write
// past its buffer, a huge list makes it work through every entry, and it
// reads the list anew after any check of it, while other clients may change
// it. The guard sees each request before Qt does: it refuses one that is
// malformed (as ICCCM refuses: a SelectionNotify without a property), and
// answers a MULTIPLE request itself, from the one copy of the list it read
// and judged; every other sound request goes on to Qt.
// What is selected or copied, and answering single targets, is Qt's.
#pragma once

namespace TSelectionGuard {

// From now on, for the application's X11 connection; elsewhere nothing.
void Install();

}  // namespace TSelectionGuard
