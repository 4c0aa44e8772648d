/*
 * Converts text between UTF-8 and UTF-16, and gives the toolkit a window's resolution, its text
 * and a shared window class. Both conversions call Windows twice, first to measure and then to
 * fill a string of exactly that length.
 */
#include "TWin32.hpp"

#include <stdexcept>

namespace win32 {

std::wstring Wide(std::string_view utf8) {
  // Windows fails on a zero length, so empty text returns before the call.
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  if (length <= 0) throw std::runtime_error("a text is no UTF-8");
  std::wstring wide(length, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int size = static_cast<int>(utf16.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  // The length counts bytes, not characters: a euro sign is one UTF-16 unit but three bytes.
  std::string utf8(length, '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

int DpiOf(HWND window) {
  const UINT dpi = GetDpiForWindow(window);
  // GetDpiForWindow gives 0 for an invalid handle; 96 then keeps Scale at one to one.
  return dpi ? static_cast<int>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

std::string TextOf(HWND window) {
  std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
  text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
  return Utf8(text);
}

const wchar_t* PlainClass() {
  // Registered once, on the first call; if that throws, the static stays unset and the next call
  // tries again.
  static const wchar_t* name = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = L"VelmoraWindow";
    if (!RegisterClassExW(&windowClass)) throw std::runtime_error("cannot register a window class");
    return windowClass.lpszClassName;
  }();
  return name;
}

}  // namespace win32
