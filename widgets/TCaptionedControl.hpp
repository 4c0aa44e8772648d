// What a label and a panel share: a caption, fixed when the control is made,
// drawn on one line, and the control it names or qualifies, for assistive
// technology (TAccessible reads both, and where the first character stands).
// How the caption is drawn is each control's own.
#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include "TFont.hpp"

class TCaptionedControl : public QWidget {
 public:
  QString Caption() const { return caption_; }
  // The caption's own font, in place of the one the window gives.
  void SetFont(const TFont& font) { setFont(font.ToQFont()); }

  QWidget* FocusControl() const { return focusControl_; }
  void SetFocusControl(QWidget* control) { focusControl_ = control; }

  // Where the caption's line starts, in the control's coordinates: its left,
  // its top and its height (the width is 0).
  virtual QRect CaptionLine() const = 0;

 protected:
  TCaptionedControl(QWidget* parent, const QString& caption);

 private:
  const QString caption_;
  QPointer<QWidget> focusControl_;
};
