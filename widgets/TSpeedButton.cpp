#include "TSpeedButton.hpp"

#include <QApplication>
#include <QBitmap>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

#include "QtConvert.hpp"
#include "TCancelMode.hpp"
#include "TColorRGB.hpp"
#include "TForm.hpp"
#include "TGuard.hpp"
#include "THint.hpp"

TSpeedButton::TSpeedButton(TForm* owner, TBounds bounds)
    : QAbstractButton(owner ? owner->Client() : nullptr) {
  setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  connect(this, &QAbstractButton::clicked, this, [this] { TGuard::Fire(OnClick, this); });
}

void TSpeedButton::SetGlyph(const TBitmap& bitmap) {
  const QImage glyph = ToQImage(bitmap);
  QPixmap pixmap = QPixmap::fromImage(glyph);
  const QColor transparent = glyph.pixelColor(0, glyph.height() - 1);
  pixmap.setMask(QBitmap::fromImage(glyph.createMaskFromColor(transparent.rgb(), Qt::MaskInColor)));
  glyph_ = pixmap;
  update();
}

std::string TSpeedButton::Hint() const {
  return ToString(toolTip());
}

void TSpeedButton::SetHint(const std::string& hint) {
  setToolTip(ToQString(hint));
}

void TSpeedButton::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  setCursor(TScreen::Cursor(cursor));
}

void TSpeedButton::CancelMode() {
  cancelled_ = true;
  setDown(false);
}

QPoint TSpeedButton::GlyphOrigin() const {
  // Centred in the area inside the edges, one pixel down and right when pressed.
  const int inner = width() - 3;  // from (1, 1) to (width - 3, height - 3)
  const QPoint origin(1 + (inner - glyph_.width()) / 2, 1 + (height() - 3 - glyph_.height()) / 2);
  return isDown() ? origin + QPoint(1, 1) : origin;
}

void TSpeedButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = width(), h = height();
  const auto row = [&](int y, TColor c) { p.fillRect(0, y, w, 1, ColorToRGB(c)); };
  const auto column = [&](int x, TColor c) { p.fillRect(x, 0, 1, h, ColorToRGB(c)); };

  p.fillRect(rect(), ColorToRGB(TColor::clBtnFace));
  if (isDown()) {
    // Second row and column in shadow, the outer ones darkest; lit bottom and right.
    row(h - 1, TColor::clBtnHighlight);
    column(w - 1, TColor::clBtnHighlight);
    p.fillRect(1, 1, w - 2, 1, ColorToRGB(TColor::clBtnShadow));
    p.fillRect(1, 1, 1, h - 2, ColorToRGB(TColor::clBtnShadow));
    row(0, TColor::cl3DDkShadow);
    column(0, TColor::cl3DDkShadow);
  } else {
    // Lit top and left; the bottom and right darkest, with shadow inside them.
    row(h - 1, TColor::cl3DDkShadow);
    column(w - 1, TColor::cl3DDkShadow);
    p.fillRect(1, h - 2, w - 2, 1, ColorToRGB(TColor::clBtnShadow));
    p.fillRect(w - 2, 1, 1, h - 2, ColorToRGB(TColor::clBtnShadow));
    p.fillRect(0, 0, w - 1, 1, ColorToRGB(TColor::clBtnHighlight));
    p.fillRect(0, 0, 1, h - 1, ColorToRGB(TColor::clBtnHighlight));
  }
  if (!glyph_.isNull()) p.drawPixmap(GlyphOrigin(), glyph_);
}

void TSpeedButton::PlaceToolTip(QPoint pointer) const {
  // Below the pointer's picture (the button's own), where Qt would guess
  // the pointer's height, and guesses it differently from release to
  // release; above it where the screen ends below.
  if (!cursor_) return;  // Qt's own pointer: Qt's own place
  const QPoint below = pointer + QPoint(2, TScreen::CursorHeight(*cursor_));
  for (QWidget* tip : QApplication::topLevelWidgets()) {
    if (tip->windowType() != Qt::ToolTip || !tip->isVisible()) continue;
    QPoint at = below;
    if (at.y() + tip->height() > tip->screen()->geometry().bottom() + 1)
      at.setY(pointer.y() - tip->height() - 2);
    tip->move(at);
  }
}

bool TSpeedButton::event(QEvent* event) {
  // The tool-tip stays up as long as the application says, not Qt's default.
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    if (toolTip().isEmpty()) return QAbstractButton::event(event);
    QToolTip::showText(help->globalPos(), toolTip(), this, rect(), THint::HidePause());
    PlaceToolTip(help->globalPos());
    return true;
  }
  if (event->type() == CancelModeEvent()) {
    CancelMode();
    return true;
  }
  return QAbstractButton::event(event);
}

void TSpeedButton::mousePressEvent(QMouseEvent* event) {
  cancelled_ = false;
  QAbstractButton::mousePressEvent(event);
}

void TSpeedButton::mouseMoveEvent(QMouseEvent* event) {
  if (cancelled_) return event->ignore();
  QAbstractButton::mouseMoveEvent(event);
}

void TSpeedButton::mouseReleaseEvent(QMouseEvent* event) {
  if (cancelled_ && event->button() == Qt::LeftButton) {
    cancelled_ = false;
    setDown(false);
    return event->ignore();
  }
  QAbstractButton::mouseReleaseEvent(event);
}

// No key presses the button, not even the space bar a push button takes.
void TSpeedButton::keyPressEvent(QKeyEvent* event) {
  event->ignore();
}
void TSpeedButton::keyReleaseEvent(QKeyEvent* event) {
  event->ignore();
}
