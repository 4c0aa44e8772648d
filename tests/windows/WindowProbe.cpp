// What a Windows tool sees of the program's window through the Windows API,
// as Spy++ would: one line for the window (its outer rectangle, its client
// area's corner on the screen, its resolution, its caption), then one for
// each control in the order Windows keeps them: its class, its place and
// size in the client area, and its text (a list's: its selected item's).
// A control that shows an icon tells whether it is the stop icon. With
// --tooltip it tells the program's tool-tip instead: shown or not, its text,
// its ground and the desktop's tool-tip color.
// Run under Wine beside the program, in its prefix.
// With --locale it tells the user's regional settings as it sees them.
// Usage: window-probe CAPTION [CLASS] | window-probe --tooltip | window-probe --locale
#include <windows.h>
// After windows.h, which it builds on.
#include <commctrl.h>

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

int ToolTip() {
  HWND tip = FindWindowW(TOOLTIPS_CLASSW, nullptr);
  if (!tip) {
    std::fprintf(stderr, "window-probe: no tool-tip\n");
    return 1;
  }
  // The tool-tip control writes its text into the caller's memory, which
  // must be the program's: the probe lends it some, as Spy++ does.
  DWORD process = 0;
  GetWindowThreadProcessId(tip, &process);
  HANDLE program =
      OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, process);
  struct TLent {
    TTTOOLINFOW tool;
    wchar_t text[80];
  };
  auto* lent = program ? static_cast<TLent*>(VirtualAllocEx(program, nullptr, sizeof(TLent),
                                                            MEM_COMMIT, PAGE_READWRITE))
                       : nullptr;
  std::wstring text;
  if (lent) {
    TLent local{};
    local.tool.cbSize = sizeof local.tool;
    local.tool.lpszText = lent->text;
    WriteProcessMemory(program, lent, &local, sizeof local, nullptr);
    if (SendMessageW(tip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&lent->tool)) &&
        ReadProcessMemory(program, lent, &local, sizeof local, nullptr))
      text = std::wstring(local.text, wcsnlen(local.text, 80));
    VirtualFreeEx(program, lent, 0, MEM_RELEASE);
  }
  if (program) CloseHandle(program);
  const COLORREF ground = static_cast<COLORREF>(SendMessageW(tip, TTM_GETTIPBKCOLOR, 0, 0));
  std::printf("tooltip %s |%s| ground %06lx info %06lx\n",
              IsWindowVisible(tip) ? "shown" : "hidden", Utf8(text).c_str(),
              static_cast<unsigned long>(ground),
              static_cast<unsigned long>(GetSysColor(COLOR_INFOBK)));
  return 0;
}

}  // namespace

// The user's regional settings as a program started like the probe sees
// them: the locale's name and its decimal separator.
int Locale() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {}, separator[8] = {};
  GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
  GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
  std::printf("locale %s |%s|\n", Utf8(name).c_str(), Utf8(separator).c_str());
  return 0;
}

int wmain(int argc, wchar_t** argv) {
  if (argc == 2 && std::wstring(argv[1]) == L"--tooltip") return ToolTip();
  if (argc == 2 && std::wstring(argv[1]) == L"--locale") return Locale();
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: window-probe CAPTION [CLASS] | window-probe --tooltip\n");
    return 2;
  }
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  HWND form = FindWindowW(argc == 3 ? argv[2] : nullptr, argv[1]);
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
    const HICON icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
    const bool stop =
        lstrcmpiW(name, L"Static") == 0 && icon && icon == LoadIconW(nullptr, IDI_HAND);
    std::printf("%ls %ld %ld %ld %ld |%s|%s\n", name, rect.left, rect.top, rect.right - rect.left,
                rect.bottom - rect.top, Utf8(TextOf(child)).c_str(), stop ? " stop icon" : "");
  }
  return 0;
}
