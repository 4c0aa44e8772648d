// A drop-down list from which the user only picks; nothing can be typed:
// Windows' own combo box, with a sunken border and a white ground, that
// starts with no item selected and, open, shows eight items a time.
// OnChange runs when the user picks an item, with the mouse or the keyboard;
// a selection made by the program (SetItemIndex) raises no event.
// The items' texts are the window's.
#pragma once

#include <string>

#include "TControl.hpp"
#include "TNotifyEvent.hpp"
#include "TStrings.hpp"

class TForm;

class TComboBox : public TControl {
 public:
  TComboBox(TForm* owner, TBounds bounds);

  TStrings& Items() { return items_; }
  // The selected item's text, empty while none is selected.
  std::string Text() const;
  int ItemIndex() const;
  void SetItemIndex(int index);

  TNotifyEvent OnChange;

 protected:
  void Command(int notification) override;
  HBRUSH__* ControlColor(HDC__* dc) override;
  // The open list's height follows the items' (Windows sizes the closed box).
  void FontChanged() override;

 private:
  TStrings items_{*this};
};
