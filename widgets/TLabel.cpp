#include "TLabel.hpp"

#include <QEvent>
#include <QPainter>

#include "TColorRGB.hpp"

TLabel::TLabel(TForm* owner, TBounds bounds, const std::string& caption)
    : TCaptionedControl(owner, caption) {
  move(bounds.Left, bounds.Top);
  AutoSize();
}

QRect TLabel::CaptionLine() const {
  return {0, 0, 0, fontMetrics().height()};  // from its corner
}

void TLabel::AutoSize() {
  const QFontMetrics metrics = fontMetrics();
  resize(metrics.horizontalAdvance(CaptionText()), metrics.height());
}

void TLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) AutoSize();
  QWidget::changeEvent(event);
}

void TLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ColorToRGB(TColor::clBtnFace));
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(QPoint(0, fontMetrics().ascent()), CaptionText());
}
