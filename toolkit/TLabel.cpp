/*
 * Draws one line of text on a filled ground and keeps the widget as large as that text:
 * construction, a new caption and a font change each measure again through AutoSize.
 */
#include "toolkit/TLabel.hpp"

#include <QEvent>
#include <QPainter>

#include "toolkit/TColor.hpp"

TLabel::TLabel(QWidget* parent, TBounds bounds, const QString& caption)
    : QWidget(parent), caption_(caption) {
  move(bounds.Left, bounds.Top);
  setFocusPolicy(Qt::NoFocus);
  // Qt does not clear the ground first, so paintEvent must fill the whole rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
  AutoSize();
}

void TLabel::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  AutoSize();
  update();
}

void TLabel::AutoSize() {
  const QFontMetrics metrics = fontMetrics();
  resize(metrics.horizontalAdvance(caption_), metrics.height());
}

void TLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) AutoSize();
  QWidget::changeEvent(event);
}

void TLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ColorToRGB(TColor::clBtnFace));
  p.setPen(palette().color(QPalette::WindowText));
  // The point is the baseline's start, so the ascent puts the line's top at row 0.
  p.drawText(QPoint(0, fontMetrics().ascent()), caption_);
}
