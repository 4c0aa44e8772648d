/*
 * Wraps Windows' EDIT control: the text lives in that window and is read and written there, while
 * the class itself adds only the ground color, handed over by ControlColor when the field is
 * drawn.
 */
#include "TEdit.hpp"

#include "TColorRGB.hpp"
#include "TForm.hpp"
#include "TWin32.hpp"

TEdit::TEdit(TForm* owner, TBounds bounds, const std::string& text) {
  MakeChild(*owner, L"EDIT", win32::Wide(text),
            ES_LEFT | ES_AUTOHSCROLL | ES_READONLY | WS_TABSTOP | WS_CLIPSIBLINGS, WS_EX_CLIENTEDGE,
            bounds);
}

std::string TEdit::Text() const {
  return win32::TextOf(Handle());
}

void TEdit::SetText(const std::string& text) {
  SetWindowTextW(Handle(), win32::Wide(text).c_str());
}

void TEdit::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  // The new color shows only once ControlColor is asked again, hence the erase and repaint.
  InvalidateRect(Handle(), nullptr, TRUE);
}

HBRUSH TEdit::ControlColor(HDC dc) {
  const TRGB text = ColorToRGB(Font().Color);
  const TRGB ground = ColorToRGB(color_);
  SetTextColor(dc, RGB(text.Red, text.Green, text.Blue));
  SetBkColor(dc, RGB(ground.Red, ground.Green, ground.Blue));
  return Brush(color_);
}
