/*
 * Answers WM_GETOBJECT with a COM object wrapped around Windows' standard accessible object.
 * Answer makes the pair and hands it over through LresultFromObject; from then on the client's
 * references keep the wrapper alive, and the wrapper keeps the standard object. A question about
 * the window itself gets the program's name and description or an answer by the window's kind;
 * questions about its children, and those with nothing special to say, go on to the standard
 * object. The told texts live in one map by window handle, read afresh at each question, so a
 * later change is heard without a new object.
 */
#include "TAccessibleObject.hpp"

#include <oleacc.h>

#include <map>

namespace TAccessibleObject {

namespace {

// The kinds whose role, value or default action is answered here; kOther leaves all three to the
// standard object.
enum class TKind { kOther, kPushButton, kComboBox, kStaticText };

// Tells the kind by window class, compared without regard to case. The buffer starts zeroed, so a
// failed GetClassNameW leaves an empty name, which ends as kOther.
TKind KindOf(HWND window) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  if (lstrcmpiW(name, L"Button") == 0) return TKind::kPushButton;
  if (lstrcmpiW(name, L"ComboBox") == 0) return TKind::kComboBox;
  // The plain class serves captions and top-level windows alike, so the parent decides: the
  // application's own window, made without one, stays kOther and is not read as static text.
  if (lstrcmpiW(name, L"Static") == 0 || lstrcmpiW(name, win32::PlainClass()) == 0)
    return GetParent(window) ? TKind::kStaticText : TKind::kOther;
  return TKind::kOther;
}

// Makes a new BSTR that passes to the caller; by COM's rule for out parameters the client frees
// it.
BSTR Text(const std::string& text) {
  return SysAllocString(win32::Wide(text).c_str());
}

// Whether a question is about the window and not one of its parts. The type is checked first,
// since lVal means something only in a VT_I4 variant.
bool IsSelf(const VARIANT& child) {
  return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// Windows' standard object, with the answers that differ for its own self.
class TStandardObject final : public IAccessible {
 public:
  // Takes over the caller's reference to the standard object without adding one; the last Release
  // gives it back.
  TStandardObject(HWND window, IAccessible* standard) : window_(window), standard_(standard) {}

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (!object) return E_POINTER;
    // The base interfaces must lead to this wrapper, or a client would get past the answers below.
    // Other interfaces come straight from the standard object, and calls through them do not pass
    // here.
    if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IDispatch) ||
        IsEqualIID(id, __uuidof(IAccessible))) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    return standard_->QueryInterface(id, object);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is copied to a local because it must still be returned after the object has
    // deleted itself.
    const ULONG left = InterlockedDecrement(&references_);
    if (left == 0) {
      standard_->Release();
      delete this;
    }
    return left;
  }

  // IDispatch, as the standard object answers it
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return standard_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return standard_->GetIDsOfNames(id, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argument) override {
    return standard_->Invoke(member, id, locale, flags, parameters, result, exception, argument);
  }

  // IAccessible: what differs for the window itself
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // Looking a window up makes an empty entry if it has none, and an empty name means that
    // Windows' own name stands.
    const TTold& told = ToldOf(window_);
    if (!IsSelf(child) || told.name.empty()) return standard_->get_accName(child, name);
    *name = Text(told.name);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    const TTold& told = ToldOf(window_);
    if (!IsSelf(child) || told.description.empty())
      return standard_->get_accDescription(child, description);
    *description = Text(told.description);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    // The kind was settled when the object was made, so the role does not change during the
    // object's life.
    if (!IsSelf(child) || kind_ == TKind::kOther) return standard_->get_accRole(child, role);
    role->vt = VT_I4;
    role->lVal = kind_ == TKind::kPushButton ? ROLE_SYSTEM_PUSHBUTTON
                 : kind_ == TKind::kComboBox ? ROLE_SYSTEM_COMBOBOX
                                             : ROLE_SYSTEM_STATICTEXT;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    // Only the combo box's value is replaced; a field's value still comes from the standard
    // object.
    if (!IsSelf(child) || kind_ != TKind::kComboBox) return standard_->get_accValue(child, value);
    *value = Text(win32::TextOf(window_));  // the selected item's text
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    if (!IsSelf(child) || kind_ != TKind::kPushButton)
      return standard_->get_accDefaultAction(child, action);
    *action = SysAllocString(L"Press");
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    // The click is posted and not sent, so S_OK says that it is queued, not that the button's
    // handler has run.
    if (!IsSelf(child) || kind_ != TKind::kPushButton) return standard_->accDoDefaultAction(child);
    // As Windows' own button does: a click, once the caller has its answer.
    PostMessageW(window_, BM_CLICK, 0, 0);
    return S_OK;
  }

  // IAccessible: the standard object's
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return standard_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    return standard_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return standard_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    // The standard object answers first and the focus bits are then taken out, so states such as
    // disabled or invisible stay as Windows reports them. The variant is touched only after
    // success and when it holds a number.
    const HRESULT got = standard_->get_accState(child, state);
    // The calculate button never takes the focus.
    if (SUCCEEDED(got) && IsSelf(child) && kind_ == TKind::kPushButton && state->vt == VT_I4)
      state->lVal &= ~(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED);
    return got;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    return standard_->get_accFocus(focus);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    return standard_->get_accSelection(selection);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    return standard_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override {
    return standard_->accHitTest(left, top, child);
  }
  // A name put by a client goes to the standard object; get_accName still prefers the name the
  // program told.
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return standard_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

 private:
  HWND window_;
  // One owned reference, released together with the wrapper.
  IAccessible* standard_;
  // Members are initialized in the order of their declaration, so window_ must stay above this
  // line, which reads it.
  TKind kind_ = KindOf(window_);
  // Starts at one for the maker. Answer gives that one up after LresultFromObject has taken its
  // own, so the object goes when the client's last reference does.
  LONG references_ = 1;
};

}  // namespace

// The map is made at the first call. Its entries do not move when others are added, so a returned
// reference stays good while further windows are described. It has no lock and relies on calls
// from the windows' thread.
TTold& ToldOf(HWND window) {
  static std::map<HWND, TTold> told;
  return told[window];
}

// On false the result is left alone and TControl::Procedure passes the message on, so Windows
// gives its own answer.
bool Answer(HWND window, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // The object number is 32 bits wide and negative for the client area (-4). Cutting lParam to a
  // LONG makes it match whether the upper half of a 64-bit value arrives as zeros or as sign bits.
  if (static_cast<LONG>(lParam) != OBJID_CLIENT) return false;
  // The object is handed over through COM, on the thread of the windows.
  static const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  if (!com) return false;
  IAccessible* standard = nullptr;
  if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&standard))))
    return false;
  auto* object = new TStandardObject(window, standard);
  // wParam goes on as it came, since LresultFromObject needs it to prepare the object for the
  // asking process.
  result = LresultFromObject(__uuidof(IAccessible), wParam, object);
  object->Release();  // the result holds its own reference
  return true;
}

}  // namespace TAccessibleObject
