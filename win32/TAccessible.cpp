#include "TAccessible.hpp"

#include <utility>

#include "TAccessibleObject.hpp"
#include "TCaptionedControl.hpp"
#include "TEdit.hpp"
#include "TForm.hpp"
#include "TSpeedButton.hpp"
#include "TWin32.hpp"

#include <oleacc.h>

namespace {

// UI Automation's notification, where Windows has it (10 from 1709 on): it
// is looked up, so that the program starts on every Windows.
void Notify(HWND window, const std::string& text) {
  using HostProvider = HRESULT(WINAPI*)(HWND, IUnknown**);
  using RaiseNotification = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);
  static HMODULE automation =
      LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (!automation) return;
  const auto find = [](const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(automation, name));
  };
  const auto hostProvider = reinterpret_cast<HostProvider>(find("UiaHostProviderFromHwnd"));
  const auto raise = reinterpret_cast<RaiseNotification>(find("UiaRaiseNotificationEvent"));
  IUnknown* provider = nullptr;
  if (!hostProvider || !raise || FAILED(hostProvider(window, &provider)) || !provider) return;
  constexpr int kActionCompleted = 2, kImportantMostRecent = 1;
  BSTR display = SysAllocString(win32::Wide(text).c_str());
  BSTR activity = SysAllocString(L"Velmora.Total");
  raise(provider, kActionCompleted, kImportantMostRecent, display, activity);
  SysFreeString(display);
  SysFreeString(activity);
  provider->Release();
}

}  // namespace

namespace TAccessible {

void SetHeading(TCaptionedControl&) {
  // Active Accessibility has no heading role: the title is static text, as
  // every caption is (TAccessibleObject).
}

void Describe(TControl& control, const std::string& name, const std::string& description) {
  TAccessibleObject::ToldOf(control.Handle()) = {name, description};
}

void AnnouncePurpose(TForm&) {
  // Windows' screen readers read an activated window's description with its
  // name; Describe has given it.
}

void AnnounceAfter(TSpeedButton& button, const TEdit& field) {
  button.OnClick = [handler = std::move(button.OnClick), &field](TObject* sender) {
    if (handler) handler(sender);
    const std::string text = field.Text();
    if (text.find_first_not_of(' ') == std::string::npos) return;
    const TAccessibleObject::TTold& told = TAccessibleObject::ToldOf(field.Handle());
    Notify(field.Handle(), told.name + " " + text + " " + told.description);
  };
}

}  // namespace TAccessible
