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

#include "TBounds.hpp"
#include "TColor.hpp"
#include "TNotifyEvent.hpp"
#include "TStrings.hpp"

class TComboBox : public QComboBox {
 public:
  TComboBox(QWidget* parent, TBounds bounds);

  TStrings& Items() { return items_; }
  // The selected item's text, empty while none is selected.
  QString Text() const { return currentText(); }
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
