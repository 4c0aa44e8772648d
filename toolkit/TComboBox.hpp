// A drop-down list from which the user only picks; nothing can be typed. Open,
// it hangs below the control and shows eight items a time with a scroll bar.
// OnChange runs when the user picks an item, with the mouse or the keyboard;
// a selection made by the program (SetItemIndex) raises no event.
#pragma once

#include <QComboBox>

#include "toolkit/TColor.hpp"
#include "toolkit/TNotifyEvent.hpp"
#include "toolkit/TStrings.hpp"

class TComboBox : public QComboBox {
 public:
  TComboBox(QWidget* parent, TBounds bounds);

  TStrings& Items() { return items_; }
  int ItemIndex() const { return currentIndex(); }
  void SetItemIndex(int index);

  TNotifyEvent OnChange;

  void showPopup() override;

 private:
  TStrings items_{*this};
};
