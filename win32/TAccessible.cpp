#include "TAccessible.hpp"

#include <map>
#include <utility>

#include "TCaptionedControl.hpp"
#include "TEdit.hpp"
#include "TForm.hpp"
#include "TSpeedButton.hpp"
#include "TWin32.hpp"

#include <oleacc.h>

namespace {

struct TDescription {
  std::string name, description;
};

std::map<HWND, TDescription>& Descriptions() {
  static std::map<HWND, TDescription> descriptions;
  return descriptions;
}

// Windows' store of what accessibility says of a window beyond its own
// (dynamic annotation); none where COM or the service is missing.
IAccPropServices* Annotations() {
  static IAccPropServices* services = [] {
    IAccPropServices* made = nullptr;
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)))
      return made;
    CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                     reinterpret_cast<void**>(&made));
    return made;
  }();
  return services;
}

void Annotate(HWND window, const MSAAPROPID& property, const std::string& text) {
  if (IAccPropServices* services = Annotations())
    services->SetHwndPropStr(window, OBJID_CLIENT, CHILDID_SELF, property,
                             win32::Wide(text).c_str());
}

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

void SetHeading(TCaptionedControl& caption) {
  // Active Accessibility has no heading: the title is static text whose
  // description says what it is.
  VARIANT role;
  VariantInit(&role);
  role.vt = VT_I4;
  role.lVal = ROLE_SYSTEM_STATICTEXT;
  if (IAccPropServices* services = Annotations())
    services->SetHwndProp(caption.Handle(), OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_ROLE, role);
  Annotate(caption.Handle(), PROPID_ACC_DESCRIPTION, "kop");
}

void Describe(TControl& control, const std::string& name, const std::string& description) {
  Descriptions()[control.Handle()] = {name, description};
  if (!name.empty()) Annotate(control.Handle(), PROPID_ACC_NAME, name);
  if (!description.empty()) Annotate(control.Handle(), PROPID_ACC_DESCRIPTION, description);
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
    const TDescription& told = Descriptions()[field.Handle()];
    Notify(field.Handle(), told.name + " " + text + " " + told.description);
  };
}

}  // namespace TAccessible
