// A drop-down list from which the user only picks; nothing can be typed. It
// has a sunken border and a white ground, and starts with no item selected.
// Closed, it draws itself the same on every Qt release.
// Open, it hangs below the control in a one-pixel frame and shows eight items
// a time with a scroll bar.
// OnChange runs when the user picks an item, with the mouse or the keyboard;
// a selection made by the program (SetItemIndex) raises no event.
// The items' texts are the window's; what a reader hears of it is
// TAccessible's.
#pragma once

#include <QComboBox>
#include <string>

#include "TBounds.hpp"
#include "TColor.hpp"
#include "TControl.hpp"
#include "TNotifyEvent.hpp"
#include "TStrings.hpp"

class TForm;

class TComboBox : public QComboBox, public TControl {
 public:
  // On the owner's client area.
  TComboBox(TForm* owner, TBounds bounds);

  TStrings& Items() { return items_; }
  // The selected item's text, empty while none is selected.
  std::string Text() const;
  int ItemIndex() const { return currentIndex(); }
  void SetItemIndex(int index);

  // Selects an item as the user does: OnChange runs. Assistive technology
  // chooses so (TAccessible).
  void ChooseItem(int index);

  TNotifyEvent OnChange;

  void showPopup() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect TextField() const;
  void PaintArrowButton(QPainter& p) const;
  void PaintFocus(QPainter& p, QRect field) const;

  TStrings items_{*this};
};
