#include "TSpeedButton.hpp"

#include "TForm.hpp"
#include "TGuard.hpp"
#include "THintWindow.hpp"
#include "TWin32.hpp"
#include "TWinPicture.hpp"

TSpeedButton::TSpeedButton(TForm* owner, TBounds bounds) {
  MakeChild(*owner, L"BUTTON", L"", BS_OWNERDRAW | WS_CLIPSIBLINGS, 0, bounds);
  cursor_ = LoadCursorW(nullptr, IDC_ARROW);
}

TSpeedButton::~TSpeedButton() {
  if (glyph_) ImageList_Destroy(glyph_);
}

void TSpeedButton::SetGlyph(const TBitmap& glyph) {
  if (glyph_) ImageList_Destroy(glyph_);
  // The image list holds the picture with its mask, made from the color of
  // the bottom-left pixel.
  TBitmap opaque = glyph;
  for (std::uint32_t& pixel : opaque.Pixels) pixel |= 0xff000000u;
  const std::uint32_t transparent =
      opaque.Pixels[static_cast<size_t>(glyph.Height - 1) * glyph.Width];
  glyph_ = ImageList_Create(glyph.Width, glyph.Height, ILC_COLOR24 | ILC_MASK, 1, 0);
  HBITMAP bitmap = win32::BitmapOf(opaque);
  ImageList_AddMasked(
      glyph_, bitmap,
      RGB((transparent >> 16) & 0xff, (transparent >> 8) & 0xff, transparent & 0xff));
  DeleteObject(bitmap);
  InvalidateRect(Handle(), nullptr, FALSE);
}

void TSpeedButton::SetHint(const std::string& hint) {
  hint_ = hint;
  // The window's text is its name for assistive technology; it is drawn
  // nowhere.
  SetWindowTextW(Handle(), win32::Wide(hint).c_str());
  if (!hintWindow_) hintWindow_ = std::make_unique<THintWindow>(Handle());
  hintWindow_->SetText(hint);
}

void TSpeedButton::SetCursor(TCursor cursor) {
  cursor_ = TScreen::Cursor(cursor);
}

bool TSpeedButton::Over(std::intptr_t lParam) const {
  RECT area;
  GetClientRect(Handle(), &area);
  const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  return PtInRect(&area, point);
}

void TSpeedButton::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  InvalidateRect(Handle(), nullptr, FALSE);
}

bool TSpeedButton::Message(unsigned message, std::uintptr_t wParam, std::intptr_t lParam,
                           std::intptr_t& result) {
  result = 0;
  switch (message) {
    // Windows' button takes the focus when pressed; this one is pressed
    // here instead, and the focus stays where it is.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      tracking_ = true;
      SetCapture(Handle());
      SetPressed(true);
      return true;
    case WM_MOUSEMOVE:
      if (tracking_) SetPressed(Over(lParam));
      return false;  // the tool-tip watches it too
    case WM_LBUTTONUP: {
      if (!tracking_) return true;
      const bool click = Over(lParam);
      tracking_ = false;
      SetPressed(false);
      ReleaseCapture();
      if (click) TGuard::Fire(OnClick, this);
      return true;
    }
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE:
      // An error box, or another window taking the mouse: the press ends
      // with no click.
      tracking_ = false;
      SetPressed(false);
      return message == WM_CAPTURECHANGED;
    case WM_SETFOCUS: {
      // Never the focus's: it goes back where it came from.
      HWND previous = reinterpret_cast<HWND>(wParam);
      if (previous && IsWindow(previous)) ::SetFocus(previous);
      return true;
    }
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
      return true;  // no key presses it
    case WM_SETCURSOR:
      ::SetCursor(cursor_);
      result = TRUE;
      return true;
    case WM_GETDLGCODE:
      result = DLGC_STATIC;
      return true;
    default:
      return false;
  }
}

void TSpeedButton::DrawItem(HDC dc) {
  RECT area;
  GetClientRect(Handle(), &area);
  const int w = area.right, h = area.bottom;
  const auto fill = [&](int x, int y, int width, int height, TColor color) {
    const RECT r{x, y, x + width, y + height};
    FillRect(dc, &r, Brush(color));
  };
  fill(0, 0, w, h, TColor::clBtnFace);
  if (pressed_) {
    // Second row and column in shadow, the outer ones darkest; lit bottom and right.
    fill(0, h - 1, w, 1, TColor::clBtnHighlight);
    fill(w - 1, 0, 1, h, TColor::clBtnHighlight);
    fill(1, 1, w - 2, 1, TColor::clBtnShadow);
    fill(1, 1, 1, h - 2, TColor::clBtnShadow);
    fill(0, 0, w, 1, TColor::cl3DDkShadow);
    fill(0, 0, 1, h, TColor::cl3DDkShadow);
  } else {
    // Lit top and left; the bottom and right darkest, with shadow inside them.
    fill(0, h - 1, w, 1, TColor::cl3DDkShadow);
    fill(w - 1, 0, 1, h, TColor::cl3DDkShadow);
    fill(1, h - 2, w - 2, 1, TColor::clBtnShadow);
    fill(w - 2, 1, 1, h - 2, TColor::clBtnShadow);
    fill(0, 0, w - 1, 1, TColor::clBtnHighlight);
    fill(0, 0, 1, h - 1, TColor::clBtnHighlight);
  }
  if (!glyph_) return;
  int width = 0, height = 0;
  ImageList_GetIconSize(glyph_, &width, &height);
  // Centred in the area inside the edges, one pixel down and right when pressed.
  const int shift = pressed_ ? 1 : 0;
  ImageList_Draw(glyph_, 0, dc, 1 + (w - 3 - width) / 2 + shift, 1 + (h - 3 - height) / 2 + shift,
                 ILD_TRANSPARENT);
}
