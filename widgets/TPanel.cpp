#include "TPanel.hpp"

#include <QPainter>

#include "TColorRGB.hpp"

TPanel::TPanel(TForm* owner, TBounds bounds, const std::string& caption)
    : TCaptionedControl(owner, caption) {
  setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

QRect TPanel::CaptionLine() const {
  const int inner = width() - 2;
  const int width = fontMetrics().horizontalAdvance(CaptionText());
  return {1 + (inner - width) / 2, CaptionTop(), 0, fontMetrics().height()};
}

int TPanel::CaptionTop() const {
  // The inner top is the first row inside the bevel, the inner bottom the row
  // below the last one inside it; the division truncates.
  const int innerTop = 1;
  const int innerBottom = height() - 1;
  return (innerTop + innerBottom - fontMetrics().height()) / 2;
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int right = width() - 1;
  const int bottom = height() - 1;

  // 1. Bevel: highlight on the top row and left column, shadow on the bottom
  //    row and right column, the shadow taking both off-diagonal corners.
  p.fillRect(0, 0, width(), 1, ColorToRGB(TColor::clBtnHighlight));
  p.fillRect(0, 0, 1, height(), ColorToRGB(TColor::clBtnHighlight));
  const QColor shadow = ColorToRGB(TColor::clBtnShadow);
  p.fillRect(0, bottom, width(), 1, shadow);
  p.fillRect(right, 0, 1, height(), shadow);

  // 2. The inside.
  const QRect inner(1, 1, width() - 2, height() - 2);
  p.fillRect(inner, ColorToRGB(TColor::clBtnFace));

  // 3. The caption, centred across the inner width, never wrapped.
  if (CaptionText().isEmpty()) return;
  p.setClipRect(inner);
  p.setPen(palette().color(QPalette::WindowText));
  const QRect line(inner.left(), CaptionTop(), inner.width(), fontMetrics().height());
  p.drawText(
      line,
      Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextExpandTabs | Qt::TextDontClip,
      CaptionText());
}
