#include "TApplication.hpp"

#include <algorithm>

#include "FormatSettings.hpp"
#include "TErrorBox.hpp"
#include "TGuard.hpp"
#include "THint.hpp"
#include "TWin32.hpp"
#include "TWinPicture.hpp"

namespace {

TApplication* gApplication = nullptr;

std::string ProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) return win32::Utf8(path.substr(0, length));
    path.resize(path.size() * 2);
  }
}

// The user's decimal separator, where it is one plain character.
char SystemDecimalSeparator() {
  wchar_t separator[8] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
  const bool plain = length == 2 && separator[0] < 0x80;
  return plain ? static_cast<char>(separator[0]) : '.';
}

// Whether a WM_SETTINGCHANGE is about the regional settings.
bool IsRegionalChange(std::intptr_t lParam) {
  const auto* area = reinterpret_cast<const wchar_t*>(lParam);
  return area && lstrcmpiW(area, L"intl") == 0;
}

}  // namespace

std::string TApplication::TitleFromPath(const std::string& path) {
  // 1. The name after the last folder separator; 2. up to its first full
  // stop; 3. all after the first character in lower case, as Windows cases.
  std::wstring name = win32::Wide(path);
  const size_t folder = name.find_last_of(L"\\/");
  if (folder != std::wstring::npos) name.erase(0, folder + 1);
  const size_t stop = name.find(L'.');
  if (stop != std::wstring::npos) name.erase(stop);
  if (name.size() > 1) CharLowerBuffW(name.data() + 1, static_cast<DWORD>(name.size() - 1));
  return win32::Utf8(name);
}

TApplication::TApplication(int&, char**) : title_(TitleFromPath(ProgramPath())) {
  gApplication = this;
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                      ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);
  formatsettings::SetSystemSeparator(SystemDecimalSeparator());

  // The application's window: of no size, in the middle of the screen (where
  // the error box it owns comes up), with the task-bar entry.
  RECT work;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  Adopt(CreateWindowExW(0, win32::PlainClass(), win32::Wide(title_).c_str(),
                        WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                        (work.left + work.right) / 2, (work.top + work.bottom) / 2, 0, 0, nullptr,
                        nullptr, GetModuleHandleW(nullptr), nullptr));
  icon_ = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
  if (icon_) SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
  TGuard::SetReporter([this](std::exception_ptr error) { HandleException(error); });
}

TApplication::~TApplication() {
  forms_.clear();  // the forms go before the application's window
  TGuard::SetReporter(nullptr);
  gApplication = nullptr;
}

TApplication* TApplication::Instance() {
  return gApplication;
}

void TApplication::SetIcon(const TBitmap& icon) {
  HICON made = win32::IconOf(icon);
  SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(made));
  SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(made));
  icon_ = made;  // kept for the life of the process, as the window uses it
}

int TApplication::Run() {
  if (!forms_.empty()) {
    ShowWindow(Handle(), SW_SHOWNOACTIVATE);
    forms_.front()->Show();
  }
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB &&
        !(GetKeyState(VK_CONTROL) & 0x8000) && !(GetKeyState(VK_MENU) & 0x8000)) {
      const bool backwards = GetKeyState(VK_SHIFT) & 0x8000;
      const bool moved = std::any_of(forms_.begin(), forms_.end(),
                                     [&](auto& form) { return form->Tab(backwards); });
      if (moved) continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

void TApplication::FormDestroyed(TForm& form) {
  if (!forms_.empty() && forms_.front().get() == &form) PostQuitMessage(0);
}

void TApplication::SetHintHidePause(int ms) {
  THint::SetHidePause(ms);
}

void TApplication::SetHintColor(TColor color) {
  THint::SetColor(color);
}

void TApplication::HandleException(std::exception_ptr error) {
  // 1. The window that holds the mouse ends its mode.
  if (HWND capture = GetCapture()) SendMessageW(capture, WM_CANCELMODE, 0, 0);
  // 2. and 3. The box, the other windows waiting.
  TErrorBox::Show(Handle(), title_, TErrorBox::MessageOf(error));
}

bool TApplication::Message(unsigned message, std::uintptr_t wParam, std::intptr_t lParam,
                           std::intptr_t& result) {
  switch (message) {
    case WM_QUERYENDSESSION:
      result = TRUE;
      return true;
    case WM_ENDSESSION:
      // Windows ends the process after this answer: it ends here first,
      // with nothing to save.
      if (wParam) ExitProcess(0);
      result = 0;
      return true;
    case WM_SETTINGCHANGE:
      if (IsRegionalChange(lParam)) formatsettings::SetSystemSeparator(SystemDecimalSeparator());
      return false;
    case WM_CLOSE:
      // Close on the task-bar entry's menu closes the main form.
      if (!forms_.empty()) PostMessageW(forms_.front()->Handle(), WM_CLOSE, 0, 0);
      result = 0;
      return true;
    default:
      return false;
  }
}
