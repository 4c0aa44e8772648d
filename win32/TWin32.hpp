// What the toolkit's classes share of the Windows API, kept out of their
// public headers: the API itself, the texts' conversion between the
// toolkit's UTF-8 and Windows' UTF-16, and the scaling of 96-dpi units.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, which they build on.
#include <commctrl.h>
#include <windowsx.h>

#include <string>
#include <string_view>

namespace win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view utf16);

// A length in 96-dpi units at the resolution dpi, rounded as Windows does.
inline int Scale(int units, int dpi) {
  return MulDiv(units, dpi, USER_DEFAULT_SCREEN_DPI);
}

// The resolution of the monitor a window is on, as the process sees it
// (96 where the process is not told, as on Windows before 10).
int DpiOf(HWND window);

// The text of a window.
std::string TextOf(HWND window);

// The window class of the toolkit's own windows that draw themselves: a
// plain window procedure, the arrow cursor, no background of its own.
const wchar_t* PlainClass();

}  // namespace win32
