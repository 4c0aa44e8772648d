#include "TStyle.hpp"

#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>
#include <optional>

#include "THint.hpp"

TStyle::TStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

int TStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                      QStyleHintReturn* data) const {
  if (hint == SH_ToolTip_WakeUpDelay) return THint::Pause();
  // A tool-tip that has just hidden does not come back at once: each one
  // waits its full pause.
  if (hint == SH_ToolTip_FallAsleepDelay) return 0;
  if (hint == SH_ComboBox_PopupFrameStyle) return QFrame::Box | QFrame::Plain;  // one pixel
  return QProxyStyle::styleHint(hint, option, widget, data);
}

namespace {

// A solid arrow of rows 7, 5, 3 and 1 pointing `toward`, centred in `r`.
void DrawArrow(QPainter& p, QRect r, Qt::ArrowType toward, const QColor& color) {
  constexpr int kRows = 4, kWidest = 7;
  const bool vertical = toward == Qt::UpArrow || toward == Qt::DownArrow;
  const int across = vertical ? kWidest : kRows, along = vertical ? kRows : kWidest;
  const int left = r.left() + (r.width() - across) / 2, top = r.top() + (r.height() - along) / 2;
  for (int row = 0; row < kRows; ++row) {
    const int length = kWidest - 2 * row;
    switch (toward) {
      case Qt::DownArrow:
        p.fillRect(left + row, top + row, length, 1, color);
        break;
      case Qt::UpArrow:
        p.fillRect(left + row, top + kRows - 1 - row, length, 1, color);
        break;
      case Qt::RightArrow:
        p.fillRect(left + row, top + row, 1, length, color);
        break;
      case Qt::LeftArrow:
        p.fillRect(left + kRows - 1 - row, top + row, 1, length, color);
        break;
      case Qt::NoArrow:
        break;
    }
  }
}

std::optional<Qt::ArrowType> ArrowOf(QStyle::PrimitiveElement element) {
  if (element == QStyle::PE_IndicatorArrowUp) return Qt::UpArrow;
  if (element == QStyle::PE_IndicatorArrowDown) return Qt::DownArrow;
  if (element == QStyle::PE_IndicatorArrowLeft) return Qt::LeftArrow;
  if (element == QStyle::PE_IndicatorArrowRight) return Qt::RightArrow;
  return std::nullopt;
}

// The stop icon `side` pixels square: a red disc with a darker rim and a
// white cross, drawn from its geometry alone, pixel by pixel.
QPixmap StopIcon(int side) {
  constexpr double kSize = 32, kRadius = 15.5, kRim = 1.25, kArm = 7;
  const double halfStroke = 1.75 * std::sqrt(2.0), scale = side / kSize;
  QImage icon(side, side, QImage::Format_ARGB32);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // The pixel's centre, in units from the icon's centre.
      const double dx = (x + 0.5) / scale - kSize / 2, dy = (y + 0.5) / scale - kSize / 2;
      const double distance = std::hypot(dx, dy);
      const bool cross = std::abs(dx) <= kArm && std::abs(dy) <= kArm &&
                         (std::abs(dx - dy) <= halfStroke || std::abs(dx + dy) <= halfStroke);
      QRgb color = qRgba(0, 0, 0, 0);
      if (distance <= kRadius)
        color = distance > kRadius - kRim ? qRgb(128, 0, 0) : qRgb(208, 0, 0);
      if (cross) color = qRgb(255, 255, 255);
      icon.setPixel(x, y, color);
    }
  }
  return QPixmap::fromImage(icon);
}

}  // namespace

QIcon TStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                           const QWidget* widget) const {
  if (icon != SP_MessageBoxCritical) return QProxyStyle::standardIcon(icon, option, widget);
  // The icon at the sizes of the scales a screen has, each drawn exact.
  QIcon stop;
  for (const int side : {32, 40, 48, 64, 80, 96, 128}) stop.addPixmap(StopIcon(side));
  return stop;
}

void TStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const {
  const std::optional<Qt::ArrowType> arrow = ArrowOf(element);
  if (!arrow) return QProxyStyle::drawPrimitive(element, option, painter, widget);
  painter->save();
  QRect r = option->rect;
  if (option->state & State_Sunken)
    r.translate(pixelMetric(PM_ButtonShiftHorizontal, option, widget),
                pixelMetric(PM_ButtonShiftVertical, option, widget));
  if (option->state & State_Enabled) {
    DrawArrow(*painter, r, *arrow, option->palette.color(QPalette::ButtonText));
  } else {  // engraved, as the classic look greys it
    DrawArrow(*painter, r.translated(1, 1), *arrow, option->palette.color(QPalette::Light));
    DrawArrow(*painter, r, *arrow, option->palette.color(QPalette::Mid));
  }
  painter->restore();
}
