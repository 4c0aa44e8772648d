// A bevelled panel: a raised one-pixel bevel, the face color inside and a
// caption centred on one line, in the font and text color it inherits. It
// takes no focus and paints all of itself.
// The caption and the control it names are TCaptionedControl's; what a
// reader hears of it is TAccessible's.
#pragma once

#include "TBounds.hpp"
#include "TCaptionedControl.hpp"

class TPanel : public TCaptionedControl {
 public:
  TPanel(TForm* owner, TBounds bounds, const std::string& caption);

  // Centred inside the bevel.
  QRect CaptionLine() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The first row of the caption's line.
  int CaptionTop() const;
};
