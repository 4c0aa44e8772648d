// The error box: what an exception says, shown to the user in a message box
// owned by the application's window, with the message followed by ".", the
// application title as its caption, the stop icon and one OK button. While
// it is up, the program's other windows are disabled; after, they are
// enabled again and the window that was active is active again.
// Catching is the guard's (TGuard).
#pragma once

#include <exception>
#include <string>

struct HWND__;

namespace TErrorBox {

// The message an exception carries: "Out of memory" for std::bad_alloc,
// "Unknown error" for what is no std::exception.
std::string MessageOf(std::exception_ptr error);

void Show(HWND__* owner, const std::string& title, const std::string& message);

}  // namespace TErrorBox
