// What a Windows tool sees of the program's window through the Windows API,
// as Spy++ would: one line for the window (its outer rectangle, its client
// area's corner on the screen, its resolution, its caption), then one for
// each control in the order Windows keeps them: its class, its place and
// size in the client area, and its text (a list's: its selected item's).
// Run under Wine beside the program, in its prefix.
// Usage: window-probe CAPTION
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string out(length, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), length,
                      nullptr, nullptr);
  return out;
}

std::wstring TextOf(HWND window) {
  wchar_t name[64];
  GetClassNameW(window, name, 64);
  if (lstrcmpiW(name, L"ComboBox") == 0) {
    const LRESULT index = SendMessageW(window, CB_GETCURSEL, 0, 0);
    if (index < 0) return {};
    std::wstring text(SendMessageW(window, CB_GETLBTEXTLEN, index, 0) + 1, L'\0');
    text.resize(SendMessageW(window, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data())));
    return text;
  }
  std::wstring text(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0) + 1, L'\0');
  text.resize(SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
  return text;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window-probe CAPTION\n");
    return 2;
  }
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  HWND form = FindWindowW(nullptr, argv[1]);
  if (!form) {
    std::fprintf(stderr, "window-probe: no window \"%ls\"\n", argv[1]);
    return 1;
  }
  RECT outer;
  GetWindowRect(form, &outer);
  POINT client{0, 0};
  ClientToScreen(form, &client);
  std::printf("window %ld %ld %ld %ld client %ld %ld dpi %u focus %d\n", outer.left, outer.top,
              outer.right - outer.left, outer.bottom - outer.top, client.x, client.y,
              GetDpiForWindow(form), GetForegroundWindow() == form);
  for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t name[64];
    GetClassNameW(child, name, 64);
    RECT rect;
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&rect), 2);
    std::printf("%ls %ld %ld %ld %ld |%s|\n", name, rect.left, rect.top, rect.right - rect.left,
                rect.bottom - rect.top, Utf8(TextOf(child)).c_str());
  }
  return 0;
}
