// A bevelled panel: a raised one-pixel bevel, the face color inside and a
// caption centred on one line, in its font. It takes no focus and paints
// all of itself.
// The caption and the control it names are TCaptionedControl's.
#pragma once

#include "TCaptionedControl.hpp"

class TForm;

class TPanel : public TCaptionedControl {
 public:
  TPanel(TForm* owner, TBounds bounds, const std::string& caption);

 protected:
  bool Message(unsigned message, std::uintptr_t wParam, std::intptr_t lParam,
               std::intptr_t& result) override;

 private:
  void Paint(HDC__* dc);
};
