/*
 * Paints a panel in a plain window of the toolkit. The erase message is answered without drawing,
 * and the paint then covers the whole client area in layers: face, bevel, caption. This avoids the
 * flicker of a separate erase.
 */
#include "TPanel.hpp"

#include "TColorRGB.hpp"
#include "TForm.hpp"
#include "TWin32.hpp"

TPanel::TPanel(TForm* owner, TBounds bounds, const std::string& caption)
    : TCaptionedControl(caption) {
  MakeChild(*owner, win32::PlainClass(), win32::Wide(caption), WS_CLIPSIBLINGS, 0, bounds);
}

bool TPanel::Message(unsigned message, std::uintptr_t, std::intptr_t, std::intptr_t& result) {
  switch (message) {
    case WM_ERASEBKGND:
      result = 1;  // the paint covers all of it
      return true;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // BeginPaint also marks the area as painted; without it Windows would keep sending WM_PAINT.
      HDC dc = BeginPaint(Handle(), &paint);
      Paint(dc);
      EndPaint(Handle(), &paint);
      result = 0;
      return true;
    }
    default:
      return false;
  }
}

void TPanel::Paint(HDC dc) {
  RECT area;
  GetClientRect(Handle(), &area);
  FillRect(dc, &area, Brush(TColor::clBtnFace));
  // The bevel: lit above and on the left, shaded below and on the right.
  RECT lit = area;
  // A rectangle's bottom and right lie outside it: in a panel 40 pixels high the lit row is 0 to
  // 1, the shaded one 39 to 40.
  lit.bottom = area.top + 1;
  FillRect(dc, &lit, Brush(TColor::clBtnHighlight));
  lit = area;
  lit.right = area.left + 1;
  FillRect(dc, &lit, Brush(TColor::clBtnHighlight));
  // Drawn after the light, so the top-right and bottom-left corners end up shaded.
  RECT shaded = area;
  shaded.top = area.bottom - 1;
  FillRect(dc, &shaded, Brush(TColor::clBtnShadow));
  shaded = area;
  shaded.left = area.right - 1;
  FillRect(dc, &shaded, Brush(TColor::clBtnShadow));

  if (Caption().empty()) return;
  const TRGB text = ColorToRGB(Font().Color);
  HGDIOBJ old = SelectObject(dc, FontHandle());
  SetTextColor(dc, RGB(text.Red, text.Green, text.Blue));
  SetBkMode(dc, TRANSPARENT);
  std::wstring caption = win32::Wide(Caption());
  // Keeps the caption off the bevel.
  InflateRect(&area, -1, -1);
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &area,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
}
