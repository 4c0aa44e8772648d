/*
 * Wraps Windows' drop-down list: the window keeps the selection, items_ supplies the text, and a
 * user's pick comes back through Command to OnChange. MakeChild applies the font, which in turn
 * sets the open list's height.
 */
#include "TComboBox.hpp"

#include "TColorRGB.hpp"
#include "TForm.hpp"
#include "TGuard.hpp"
#include "TWin32.hpp"

namespace {

constexpr int kShownItems = 8;

}  // namespace

TComboBox::TComboBox(TForm* owner, TBounds bounds) {
  // Windows sizes the closed box to its font; the height it is given is the
  // open list's too.
  MakeChild(*owner, L"COMBOBOX", L"",
            CBS_DROPDOWNLIST | CBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP | WS_CLIPSIBLINGS, 0,
            bounds);
}

// Adds eight rows to the closed height: with a box of 21 pixels and rows of 16, 21 + 8 * 16 + 2 =
// 151.
void TComboBox::FontChanged() {
  const int item = static_cast<int>(SendMessageW(Handle(), CB_GETITEMHEIGHT, 0, 0));
  RECT closed;
  GetWindowRect(Handle(), &closed);
  SetWindowPos(Handle(), nullptr, 0, 0, closed.right - closed.left,
               closed.bottom - closed.top + kShownItems * item + 2,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::string TComboBox::Text() const {
  const int index = ItemIndex();
  // With no selection CB_GETCURSEL gives -1, which must not reach items_.
  return index < 0 ? std::string() : items_[index];
}

int TComboBox::ItemIndex() const {
  return static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0));
}

void TComboBox::SetItemIndex(int index) {
  SendMessageW(Handle(), CB_SETCURSEL, index, 0);  // tells no one
}

void TComboBox::Command(int notification) {
  if (notification == CBN_SELCHANGE) TGuard::Fire(OnChange, this);
}

HBRUSH TComboBox::ControlColor(HDC dc) {
  const TRGB text = ColorToRGB(Font().Color);
  const TRGB ground = ColorToRGB(TColor::clWindow);
  SetTextColor(dc, RGB(text.Red, text.Green, text.Blue));
  SetBkColor(dc, RGB(ground.Red, ground.Green, ground.Blue));
  // The brush fills the ground and SetBkColor the cells behind the letters, so both use clWindow.
  return Brush(TColor::clWindow);
}
