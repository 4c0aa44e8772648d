// A label: one line of text, left-aligned, sized to its caption in its font
// (trailing blanks included), opaque in its parent's face color.
// The caption and the control it names are TCaptionedControl's; what a
// reader hears of it is TAccessible's.
#pragma once

#include "TBounds.hpp"
#include "TCaptionedControl.hpp"

class TLabel : public TCaptionedControl {
 public:
  // Only the left and top of the bounds are kept; the label sizes itself.
  TLabel(TForm* owner, TBounds bounds, const std::string& caption);

  QRect CaptionLine() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void AutoSize();
};
