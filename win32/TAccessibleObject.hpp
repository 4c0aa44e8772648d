// The object Active Accessibility reads for one of the toolkit's windows:
// Windows' standard object for the window, with what the program says of it
// (TAccessible) and the role its kind of control has whatever Windows or
// Wine would guess from its class: a push button that clicks as its default
// action, a combo box whose value is its selected item, static text.
// What each control is told is TAccessible's.
#pragma once

#include <string>

#include "TWin32.hpp"

namespace TAccessibleObject {

struct TTold {
  std::string name, description;
};

// What the program said of a window (none yet: empty texts).
TTold& ToldOf(HWND window);

// Answers WM_GETOBJECT for the window's client object; false for other
// objects, which Windows answers.
bool Answer(HWND window, WPARAM wParam, LPARAM lParam, LRESULT& result);

}  // namespace TAccessibleObject
