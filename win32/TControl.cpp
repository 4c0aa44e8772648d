/*
 * Ties a C++ object to a Windows window. Adopt records the object in a window property and puts
 * Procedure in front of the window's own handling; each message then goes to the virtual Message,
 * and to Windows if that declines. Notifications that Windows sends to a parent are led back to
 * the child's object by ChildMessage. Positions are kept in unscaled units, and fonts and brushes
 * are made when first needed and freed with the object.
 */
#include "TControl.hpp"

#include <map>
#include <stdexcept>

#include "TAccessibleObject.hpp"
#include "TColorRGB.hpp"
#include "TGuard.hpp"
#include "TWin32.hpp"

namespace {

// The window property that names a window's object (comctl32's own record
// of a subclass is no documented export).
constexpr wchar_t kObjectProperty[] = L"VelmoraObject";

}  // namespace

// The drawing objects this control owns. Handles given out by FontHandle and Brush belong here, so
// callers must not delete them.
struct TControl::TResources {
  HFONT font = nullptr;
  int fontDpi = 0;
  std::map<TColor, HBRUSH> brushes;

  ~TResources() {
    if (font) DeleteObject(font);
    for (auto& [color, brush] : brushes) DeleteObject(brush);
  }
};

TControl::TControl() : resources_(std::make_unique<TResources>()) {}

TControl::~TControl() {
  // The handle is null if Windows destroyed the window first. Otherwise the property and the
  // subclass go before DestroyWindow, so that its last messages do not reach an object whose
  // derived part is already gone.
  if (handle_) {
    RemovePropW(handle_, kObjectProperty);
    RemoveWindowSubclass(handle_, Procedure, 0);
    DestroyWindow(handle_);
  }
}

TControl* TControl::FromHandle(HWND window) {
  // The property holds a TControl pointer, stored by Adopt, so the cast back from void is exact. A
  // window without the property gives null.
  return window ? static_cast<TControl*>(GetPropW(window, kObjectProperty)) : nullptr;
}

int TControl::Dpi() const {
  return win32::DpiOf(handle_);
}

int TControl::Scaled(int units) const {
  return win32::Scale(units, Dpi());
}

void TControl::SetFont(const TFont& font) {
  font_ = font;
  ApplyFont();
}

void TControl::ApplyFont() {
  // Before there is a window the font is only remembered; MakeChild applies it later.
  if (!handle_) return;
  if (resources_->font) DeleteObject(resources_->font);
  // Clearing the handle makes FontHandle build a new font even at an unchanged DPI, where it would
  // otherwise return the deleted one.
  resources_->font = nullptr;
  SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), TRUE);
  FontChanged();
}

HFONT TControl::FontHandle() const {
  const int dpi = Dpi();
  // The font is kept until the DPI changes; then the old handle is deleted, so callers should ask
  // again and not store it.
  if (!resources_->font || resources_->fontDpi != dpi) {
    if (resources_->font) DeleteObject(resources_->font);
    // A negative height is the character height, without the leading; the
    // classic face is a bitmap font, drawn without smoothing as it was made.
    resources_->font = CreateFontW(
        -win32::Scale(font_.Height, dpi), 0, 0, 0, font_.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
        FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
        DEFAULT_PITCH | FF_SWISS, win32::Wide(font_.Name).c_str());
    if (!resources_->font) throw std::runtime_error("cannot make the font " + font_.Name);
    resources_->fontDpi = dpi;
  }
  return resources_->font;
}

HBRUSH TControl::Brush(TColor color) {
  // A reference into the map: a color asked for the first time gets a null slot, and the
  // assignment below fills it.
  HBRUSH& brush = resources_->brushes[color];
  if (!brush) {
    const TRGB rgb = ColorToRGB(color);
    brush = CreateSolidBrush(RGB(rgb.Red, rgb.Green, rgb.Blue));
  }
  return brush;
}

// Takes the window over: the destructor will destroy it. Messages sent while the window was being
// created came before the subclass and are not seen by Message.
void TControl::Adopt(HWND window) {
  if (!window) throw std::runtime_error("cannot make a window");
  handle_ = window;
  SetPropW(window, kObjectProperty, this);
  SetWindowSubclass(window, Procedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

HWND TControl::MakeChild(TControl& parent, const wchar_t* windowClass, const std::wstring& text,
                         unsigned long style, unsigned long exStyle, TBounds bounds) {
  font_ = parent.Font();
  bounds_ = bounds;
  // The parent's DPI, as this control has no window of its own to ask yet.
  const int dpi = parent.Dpi();
  HWND window = CreateWindowExW(exStyle, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style,
                                win32::Scale(bounds.Left, dpi), win32::Scale(bounds.Top, dpi),
                                win32::Scale(bounds.Width, dpi), win32::Scale(bounds.Height, dpi),
                                parent.Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
  Adopt(window);
  // Where two controls overlap (the one-pixel seams of the layout), the
  // later lies on top, and neither draws over the other.
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ApplyFont();
  return window;
}

// Works from the unscaled bounds and not the present size, so rounding does not add up over
// repeated DPI changes.
void TControl::Rescale() {
  const int dpi = Dpi();
  SetWindowPos(handle_, nullptr, win32::Scale(bounds_.Left, dpi), win32::Scale(bounds_.Top, dpi),
               win32::Scale(bounds_.Width, dpi), win32::Scale(bounds_.Height, dpi),
               SWP_NOZORDER | SWP_NOACTIVATE);
  ApplyFont();
}

bool TControl::Message(unsigned, std::uintptr_t, std::intptr_t, std::intptr_t&) {
  return false;
}

// Lets a control run Windows' handling from within its own Message, before or after its own work.
std::intptr_t TControl::Default(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  return DefSubclassProc(handle_, message, wParam, lParam);
}

bool TControl::ChildMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam,
                            std::intptr_t& result) {
  switch (message) {
    case WM_COMMAND:
      // For menu and accelerator commands lParam is zero, so no child is found and the message
      // stays unhandled.
      if (TControl* child = FromHandle(reinterpret_cast<HWND>(lParam))) {
        child->Command(HIWORD(wParam));
        result = 0;
        return true;
      }
      return false;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
      if (TControl* child = FromHandle(reinterpret_cast<HWND>(lParam))) {
        // A null brush means that the child has no wish, and Windows' default colors apply.
        if (HBRUSH brush = child->ControlColor(reinterpret_cast<HDC>(wParam))) {
          result = reinterpret_cast<std::intptr_t>(brush);
          return true;
        }
      }
      return false;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (TControl* child = FromHandle(item->hwndItem)) {
        child->DrawItem(item->hDC);
        result = TRUE;
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

std::intptr_t TControl::Procedure(HWND window, unsigned message, std::uintptr_t wParam,
                                  std::intptr_t lParam, std::uintptr_t, std::uintptr_t object) {
  auto* control = reinterpret_cast<TControl*>(object);
  std::intptr_t result = 0;
  // Set only once the handler has returned, so after an exception it is still false and Windows
  // handles the message.
  bool handled = false;
  // Nothing thrown may unwind through Windows' own code.
  TGuard::Run([&] {
    handled = message == WM_GETOBJECT ? TAccessibleObject::Answer(window, wParam, lParam, result)
                                      : control->Message(message, wParam, lParam, result);
  });
  // The last message a window gets. Clearing the handle here keeps the destructor from destroying
  // the window again; the object itself lives on, and must still exist at this point.
  if (message == WM_NCDESTROY) {
    RemovePropW(window, kObjectProperty);
    RemoveWindowSubclass(window, Procedure, 0);
    control->handle_ = nullptr;
  }
  return handled ? result : DefSubclassProc(window, message, wParam, lParam);
}
