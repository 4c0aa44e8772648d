/*
 * Keeps one set of tool-tip settings for the process, with a list of the live tool-tip windows. A
 * THintWindow joins the list when built and leaves it when destroyed. The setters store the value
 * first and then have each listed window read it back through THint, so a change reaches existing
 * windows at once and later ones as they are built.
 */
#include "THint.hpp"

#include <algorithm>
#include <vector>

#include "TColorRGB.hpp"
#include "THintWindow.hpp"
#include "TWin32.hpp"

namespace {

struct TSettings {
  int hidePause = 2500;
  TColor color = TColor::clInfoBk;
  std::vector<THintWindow*> windows;
};

TSettings& Settings() {
  static TSettings settings;
  return settings;
}

void ApplyToAll() {
  for (THintWindow* window : Settings().windows) window->ApplySettings();
}

}  // namespace

namespace THint {

int Pause() {
  return 500;
}

int HidePause() {
  return Settings().hidePause;
}

void SetHidePause(int ms) {
  Settings().hidePause = ms;
  ApplyToAll();
}

TColor Color() {
  return Settings().color;
}

void SetColor(TColor color) {
  Settings().color = color;
  ApplyToAll();
}

}  // namespace THint

THintWindow::THintWindow(HWND control)
    : control_(control),
      handle_(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                              WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, control, nullptr,
                              GetModuleHandleW(nullptr), nullptr)) {
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  // The tool is identified by a window handle, and the tool-tip subclasses that window to watch
  // its mouse messages, so nobody has to relay them.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = GetParent(control);
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = const_cast<wchar_t*>(L"");
  SendMessageW(handle_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  // Listed only once handle_ exists, since ApplySettings sends messages to it.
  Settings().windows.push_back(this);
  ApplySettings();
}

THintWindow::~THintWindow() {
  auto& windows = Settings().windows;
  // Off the list before the window goes, or ApplyToAll would later call a dead object.
  windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
  DestroyWindow(handle_);
}

void THintWindow::SetText(const std::string& text) {
  const std::wstring wide = win32::Wide(text);
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND;
  // The parent and the control's handle together name the tool, so they must match what the
  // constructor registered.
  tool.hwnd = GetParent(control_);
  tool.uId = reinterpret_cast<UINT_PTR>(control_);
  tool.lpszText = const_cast<wchar_t*>(wide.c_str());
  SendMessageW(handle_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void THintWindow::ApplySettings() {
  SendMessageW(handle_, TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(THint::Pause(), 0));
  // The delay travels in the low 16 bits of lParam, so the value given to SetHidePause has to fit
  // there.
  SendMessageW(handle_, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(THint::HidePause(), 0));
  // A fifth of the pause: 500 / 5 = 100 ms.
  SendMessageW(handle_, TTM_SETDELAYTIME, TTDT_RESHOW, MAKELPARAM(THint::Pause() / 5, 0));
  const TRGB color = ColorToRGB(THint::Color());
  SendMessageW(handle_, TTM_SETTIPBKCOLOR, RGB(color.Red, color.Green, color.Blue), 0);
}
