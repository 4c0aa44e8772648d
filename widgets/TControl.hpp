// A control of a window, the form included: what the form puts in its Tab
// order and gives the focus, what a caption names, what assistive technology
// is told of. Which Qt widget a control is stays the toolkit's own (Widget).
#pragma once

#include "TObject.hpp"

class QWidget;

class TControl : public TObject {
 public:
  // The Qt widget this control is, for the toolkit's own code.
  QWidget* Widget();
  const QWidget* Widget() const;
};
