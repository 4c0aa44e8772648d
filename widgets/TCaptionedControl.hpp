// What a label and a panel share: a caption, fixed when the control is made,
// drawn on one line, and the control it names or qualifies, for assistive
// technology (TAccessible reads both, and where the first character stands).
// How the caption is drawn is each control's own.
#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <string>

#include "TControl.hpp"
#include "TFont.hpp"

class TForm;

class TCaptionedControl : public QWidget, public TControl {
 public:
  std::string Caption() const;
  // The caption as Qt draws it, for the toolkit's own code.
  const QString& CaptionText() const { return caption_; }
  // The caption's own font, in place of the one the window gives.
  void SetFont(const TFont& font) { setFont(font.ToQFont()); }

  // The control the caption names (a Qt widget, for the toolkit's own code).
  QWidget* FocusControl() const { return focusControl_; }
  void SetFocusControl(TControl* control);

  // Where the caption's line starts, in the control's coordinates: its left,
  // its top and its height (the width is 0).
  virtual QRect CaptionLine() const = 0;

 protected:
  // On the owner's client area.
  TCaptionedControl(TForm* owner, const std::string& caption);

 private:
  const QString caption_;
  QPointer<QWidget> focusControl_;
};
