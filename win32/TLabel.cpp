/*
 * Shows a caption through Windows' STATIC control, fitting the window to the text: FontChanged
 * measures the caption and resizes, and ControlColor supplies the colors.
 */
#include "TLabel.hpp"

#include "TColorRGB.hpp"
#include "TForm.hpp"
#include "TWin32.hpp"

TLabel::TLabel(TForm* owner, TBounds bounds, const std::string& caption)
    : TCaptionedControl(caption) {
  MakeChild(*owner, L"STATIC", win32::Wide(caption), SS_LEFT | SS_NOPREFIX | WS_CLIPSIBLINGS, 0,
            bounds);
}

HBRUSH TLabel::ControlColor(HDC dc) {
  const TRGB text = ColorToRGB(Font().Color);
  const TRGB face = ColorToRGB(TColor::clBtnFace);
  SetTextColor(dc, RGB(text.Red, text.Green, text.Blue));
  SetBkColor(dc, RGB(face.Red, face.Green, face.Blue));
  return Brush(TColor::clBtnFace);
}

void TLabel::FontChanged() {
  HDC dc = GetDC(Handle());
  // Text is measured in the font the device context holds, so the label's goes in first; the old
  // one is put back before the context is released.
  HGDIOBJ old = SelectObject(dc, FontHandle());
  const std::wstring text = win32::Wide(Caption());
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(Handle(), dc);
  SetWindowPos(Handle(), nullptr, 0, 0, size.cx, metrics.tmHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
