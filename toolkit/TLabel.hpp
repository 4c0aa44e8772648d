// A label: one line of text, left-aligned, sized to its caption in its font
// (trailing blanks included), opaque in its parent's face colour.
#pragma once

#include <QPointer>
#include <QWidget>

#include "toolkit/TBounds.hpp"

class TLabel : public QWidget {
 public:
  // Only the left and top of the bounds are kept; the label sizes itself.
  TLabel(QWidget* parent, TBounds bounds, const QString& caption);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);

  // The control this caption names or qualifies, for assistive technology.
  QWidget* FocusControl() const { return focusControl_; }
  void SetFocusControl(QWidget* control) { focusControl_ = control; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void AutoSize();

  QString caption_;
  QPointer<QWidget> focusControl_;
};
