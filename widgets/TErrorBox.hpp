// The error box: what an exception says, shown to the user in a box modal to
// the whole application, with the message followed by ".", the title as its
// caption, the stop icon and one OK button. The window that was active
// before is made active again. Catching is the guard's (TGuard).
#pragma once

#include <QString>
#include <exception>

namespace TErrorBox {

// The message an exception carries: "Out of memory" for std::bad_alloc,
// "Unknown error" for what is no std::exception.
QString MessageOf(std::exception_ptr error);

void Show(const QString& title, const QString& message);

}  // namespace TErrorBox
