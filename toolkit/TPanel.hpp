// A bevelled panel: a raised one-pixel bevel, the face colour inside and a
// caption centred on one line, in the font and text colour it inherits. It
// takes no focus and paints all of itself.
#pragma once

#include <QPointer>
#include <QWidget>

#include "toolkit/TBounds.hpp"

class TPanel : public QWidget {
 public:
  TPanel(QWidget* parent, TBounds bounds, const QString& caption);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);

  // The control this caption names or qualifies, for assistive technology.
  QWidget* FocusControl() const { return focusControl_; }
  void SetFocusControl(QWidget* control) { focusControl_ = control; }

  // The first row of the caption's line, in the panel's coordinates.
  int CaptionTop() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  QPointer<QWidget> focusControl_;
};
