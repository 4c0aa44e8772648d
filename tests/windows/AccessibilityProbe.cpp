// What a screen reader on Windows reads of the program's window through
// Active Accessibility (AccessibleObjectFromWindow): one line for the window
// and one for each of its controls, with
// the role's number, the state's bits, the name, the value and the default
// action: the window's, then its controls' in the order Windows keeps
// them. With "press NAME" it also does the default action of the child of
// that name, as a screen reader's "activate" does.
// Run under Wine beside the program, in its prefix.
// Usage: accessibility-probe CAPTION [press NAME]
#include <oleacc.h>
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(BSTR text) {
  if (!text) return {};
  const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string out(length > 0 ? length - 1 : 0, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), length, nullptr, nullptr);
  SysFreeString(text);
  return out;
}

struct TItem {
  long role = 0, state = 0;
  std::string name, value, action;
};

TItem Read(IAccessible* object, VARIANT child) {
  TItem item;
  VARIANT v;
  VariantInit(&v);
  if (SUCCEEDED(object->get_accRole(child, &v)) && v.vt == VT_I4) item.role = v.lVal;
  VariantClear(&v);
  if (SUCCEEDED(object->get_accState(child, &v)) && v.vt == VT_I4) item.state = v.lVal;
  VariantClear(&v);
  BSTR text = nullptr;
  if (SUCCEEDED(object->get_accName(child, &text))) item.name = Utf8(text);
  text = nullptr;
  if (SUCCEEDED(object->get_accValue(child, &text))) item.value = Utf8(text);
  text = nullptr;
  if (SUCCEEDED(object->get_accDefaultAction(child, &text))) item.action = Utf8(text);
  return item;
}

void Print(const char* kind, const TItem& item) {
  std::printf("%s role %ld state 0x%lx |%s|%s|%s|\n", kind, item.role, item.state,
              item.name.c_str(), item.value.c_str(), item.action.c_str());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: accessibility-probe CAPTION [press NAME]\n");
    return 2;
  }
  CoInitialize(nullptr);
  HWND form = FindWindowW(nullptr, argv[1]);
  IAccessible* window = nullptr;
  const HRESULT made = form ? AccessibleObjectFromWindow(form, OBJID_CLIENT, __uuidof(IAccessible),
                                                         reinterpret_cast<void**>(&window))
                            : E_HANDLE;
  if (FAILED(made)) {
    std::fprintf(stderr, "accessibility-probe: no accessible window \"%ls\" (0x%lx)\n", argv[1],
                 static_cast<unsigned long>(made));
    return 1;
  }
  VARIANT self;
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  Print("window", Read(window, self));
  // Each control's own object, as a screen reader gets it when the control
  // has the focus or is under the pointer.
  int pressed = 0;
  for (HWND control = GetWindow(form, GW_CHILD); control;
       control = GetWindow(control, GW_HWNDNEXT)) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, OBJID_CLIENT, __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))))
      continue;
    const TItem item = Read(object, self);
    Print("child", item);
    if (argc == 4 && std::wstring(argv[3]) == std::wstring(item.name.begin(), item.name.end()) &&
        SUCCEEDED(object->accDoDefaultAction(self)))
      ++pressed;
    object->Release();
  }
  if (argc == 4 && pressed != 1) {
    std::fprintf(stderr, "accessibility-probe: pressed %d controls named \"%ls\"\n", pressed,
                 argv[3]);
    return 1;
  }
  return 0;
}
