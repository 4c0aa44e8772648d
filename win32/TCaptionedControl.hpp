// What a label and a panel share: a caption, fixed when the control is made,
// drawn on one line, and the control it names or qualifies, for assistive
// technology (TAccessible reads both).
// How the caption is drawn is each control's own.
#pragma once

#include <string>

#include "TControl.hpp"

class TCaptionedControl : public TControl {
 public:
  const std::string& Caption() const { return caption_; }
  TControl* FocusControl() const { return focusControl_; }
  void SetFocusControl(TControl* control) { focusControl_ = control; }

 protected:
  explicit TCaptionedControl(const std::string& caption) : caption_(caption) {}

 private:
  const std::string caption_;
  TControl* focusControl_ = nullptr;
};
