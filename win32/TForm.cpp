/*
 * Runs a top-level window from its creation to its destruction, with its place, icon and keyboard
 * focus. SetBounds stores the outer rectangle, and both Place and Rescale work out the size from
 * those stored 96-dpi units, so rounding does not add up over several changes of monitor. Show,
 * Tab and activation each move the focus, drawing on the active control, the tab order and the
 * window remembered at deactivation. Messages are offered to the children first and only then to
 * the form's own switch.
 */
#include "TForm.hpp"

#include <algorithm>

#include "TApplication.hpp"
#include "TGuard.hpp"
#include "TWin32.hpp"
#include "TWinPicture.hpp"

TForm::TForm() {
  HWND owner = TApplication::Instance() ? TApplication::Instance()->Handle() : nullptr;
  Adopt(CreateWindowExW(0, win32::PlainClass(), L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                        GetModuleHandleW(nullptr), nullptr));
  dpi_ = Dpi();
  SetFont(TFont{});
}

// The delegated constructor makes the window first, so Build has a parent for its controls. It
// also completes the object: if Build throws, the destructor still runs.
TForm::TForm(const formlayout::TFormLayout& layout) : TForm() {
  layout_ = layout;
  formbuild::Build(*this, [this](const formlayout::TControlLine& line, TControl* control) {
    // made_ owns the control; controls_ only points to it.
    made_.emplace_back(control);
    controls_[line.Name] = control;
  });
}

TControl* TForm::ControlNamed(std::string_view name) const {
  return formbuild::Named(controls_, name);
}

TForm::~TForm() {
  if (icon_) DestroyIcon(icon_);
}

std::string TForm::Caption() const {
  return win32::TextOf(Handle());
}

void TForm::SetCaption(const std::string& caption) {
  SetWindowTextW(Handle(), win32::Wide(caption).c_str());
}

void TForm::SetIcon(const TBitmap& icon) {
  HICON big = win32::IconOf(icon);
  SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
  SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(big));
  // WM_SETICON does not take the icon over, so the form frees it, and the old one only after the
  // window has been given the new.
  if (icon_) DestroyIcon(icon_);
  icon_ = big;
}

void TForm::SetBounds(TBounds outer) {
  outer_ = outer;
  // The corner is where the window goes; the resolution is that monitor's.
  SetWindowPos(Handle(), nullptr, outer.Left, outer.Top, 0, 0,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
  // Read after the move, which may have changed the monitor: at 144 dpi a width of 200 units
  // becomes 300 pixels in Place.
  dpi_ = Dpi();
  Place();
}

void TForm::Place() {
  SetWindowPos(Handle(), nullptr, outer_.Left, outer_.Top, win32::Scale(outer_.Width, dpi_),
               win32::Scale(outer_.Height, dpi_), SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::Show() {
  ShowWindow(Handle(), SW_SHOWNORMAL);
  UpdateWindow(Handle());
  if (activeControl_) SetFocus(activeControl_->Handle());
}

bool TForm::Tab(bool backwards) {
  HWND focus = GetFocus();
  if (!focus || (focus != Handle() && !IsChild(Handle(), focus)) || tabOrder_.empty()) return false;
  // The focus may also be in a window inside the control, which counts as the control.
  auto here = std::find_if(tabOrder_.begin(), tabOrder_.end(), [&](TControl* control) {
    return control->Handle() == focus || IsChild(control->Handle(), focus);
  });
  const int count = static_cast<int>(tabOrder_.size());
  // With three controls and the focus on none of them, forwards gives (-1 + 1) % 3 = 0, the first,
  // and backwards (0 + 2) % 3 = 2, the last. Adding count - 1 instead of subtracting 1 keeps the
  // remainder from going negative.
  int index =
      here == tabOrder_.end() ? (backwards ? 0 : -1) : static_cast<int>(here - tabOrder_.begin());
  index = (index + (backwards ? count - 1 : 1)) % count;
  HWND next = tabOrder_[index]->Handle();
  SetFocus(next);
  // A field entered from the keyboard shows its whole text selected.
  if (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
    SendMessageW(next, EM_SETSEL, 0, -1);
  return true;
}

void TForm::DoCreate() {
  TGuard::Fire(OnCreate, this);
}

void TForm::Rescale(int dpi, const void* suggested) {
  dpi_ = dpi;
  // Only the corner of the suggested rectangle is used; the size comes from outer_.
  const auto* rect = static_cast<const RECT*>(suggested);
  SetWindowPos(Handle(), nullptr, rect->left, rect->top, win32::Scale(outer_.Width, dpi),
               win32::Scale(outer_.Height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
  SetFont(Font());
  for (HWND child = GetWindow(Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (TControl* control = FromHandle(child)) control->Rescale();
}

bool TForm::Message(unsigned message, std::uintptr_t wParam, std::intptr_t lParam,
                    std::intptr_t& result) {
  if (ChildMessage(message, wParam, lParam, result)) return true;
  switch (message) {
    case WM_ERASEBKGND: {
      RECT area;
      GetClientRect(Handle(), &area);
      FillRect(reinterpret_cast<HDC>(wParam), &area, Brush(TColor::clBtnFace));
      result = 1;
      return true;
    }
    case WM_ACTIVATE:
      // The focus leaves with the window and comes back to where it was.
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(Handle(), focus)) focused_ = focus;
      } else if (!HIWORD(wParam)) {
        // A nonzero high word means the window is minimised, when no focus is given. The
        // remembered window may have been destroyed since, so it is checked before the active
        // control is tried.
        HWND target = focused_ && IsWindow(focused_) ? focused_
                      : activeControl_               ? activeControl_->Handle()
                                                     : nullptr;
        if (target) SetFocus(target);
        result = 0;
        return target != nullptr;
      }
      return false;
    case WM_DPICHANGED:
      // The high word is the new resolution, and lParam points to the rectangle Windows suggests.
      Rescale(HIWORD(wParam), reinterpret_cast<const void*>(lParam));
      result = 0;
      return true;
    case WM_CLOSE:
      // Destroying the window sends WM_DESTROY, which is where the application learns of it.
      DestroyWindow(Handle());
      result = 0;
      return true;
    case WM_DESTROY:
      if (TApplication::Instance()) TApplication::Instance()->FormDestroyed(*this);
      return false;
    default:
      return false;
  }
}
