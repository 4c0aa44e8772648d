// A label: one line of text, left-aligned, sized to its caption in its font
// (trailing blanks included), opaque in its parent's face color.
// The caption and the control it names are TCaptionedControl's.
#pragma once

#include "TCaptionedControl.hpp"

class TForm;

class TLabel : public TCaptionedControl {
 public:
  // Only the left and top of the bounds are kept; the label sizes itself.
  TLabel(TForm* owner, TBounds bounds, const std::string& caption);

 protected:
  HBRUSH__* ControlColor(HDC__* dc) override;
  void FontChanged() override;
};
