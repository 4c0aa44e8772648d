#include "TComboBox.hpp"

#include <qdrawutil.h>
#include <QAbstractItemView>
#include <QItemDelegate>
#include <QPainter>

#include "QtConvert.hpp"
#include "TColorRGB.hpp"
#include "TForm.hpp"
#include "TGuard.hpp"

namespace {

// One line of the font per item, as the closed control's own line.
class LineDelegate : public QItemDelegate {
 public:
  using QItemDelegate::QItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QItemDelegate::sizeHint(option, index).width(), option.fontMetrics.height()};
  }
};

constexpr int kVisibleItems = 8;
constexpr int kArrowWidth = 16;  // the arrow button's

}  // namespace

TComboBox::TComboBox(TForm* owner, TBounds bounds) : QComboBox(owner ? owner->Client() : nullptr) {
  setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
  setEditable(false);
  setFocusPolicy(Qt::StrongFocus);
  setMaxVisibleItems(kVisibleItems);
  view()->setItemDelegate(new LineDelegate(view()));
  QPalette p = palette();
  p.setColor(QPalette::Base, ColorToRGB(TColor::clWhite));
  setPalette(p);
  // activated() comes only from the user, by mouse, keys or wheel.
  connect(this, &QComboBox::activated, this, [this] { TGuard::Fire(OnChange, this); });
}

std::string TComboBox::Text() const {
  return ToString(currentText());
}

void TComboBox::ChooseItem(int index) {
  setCurrentIndex(index);
  TGuard::Fire(OnChange, this);
}

void TComboBox::SetItemIndex(int index) {
  setCurrentIndex(index);
}

void TComboBox::paintEvent(QPaintEvent*) {
  // Drawn here rather than by the style, whose arrow and text margin change
  // between Qt releases: the control looks the same on every one.
  QPainter p(this);
  const QBrush ground(ColorToRGB(TColor::clWhite));
  QPalette shade = palette();
  shade.setColor(QPalette::Midlight, shade.color(QPalette::Button));
  qDrawWinPanel(&p, rect(), shade, true, &ground);
  PaintArrowButton(p);
  const QRect field = TextField();
  if (ItemIndex() >= 0) {
    p.setPen(palette().color(QPalette::Text));
    const int line = fontMetrics().height();
    p.drawText(
        QRect(field.left() + 1, field.top() + (field.height() - line) / 2, field.width() - 2, line),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, currentText());
  }
  if (hasFocus()) PaintFocus(p, field);
}

QRect TComboBox::TextField() const {
  // Inside the sunken border and a pixel of ground, left of the arrow button.
  return QRect(3, 3, width() - 6 - kArrowWidth, height() - 6);
}

void TComboBox::PaintArrowButton(QPainter& p) const {
  // A raised button inside the border: its outer edges in face and shadow,
  // its inner ones lit and shaded, with a solid arrow of rows 7, 5, 3 and 1.
  const QRect button(width() - 2 - kArrowWidth, 2, kArrowWidth, height() - 4);
  const QColor face = ColorToRGB(TColor::clBtnFace);
  const int l = button.left(), t = button.top(), r = button.right(), b = button.bottom();
  p.fillRect(button, face);
  p.fillRect(l + 1, t + 1, r - l - 2, 1, ColorToRGB(TColor::clBtnHighlight));
  p.fillRect(l + 1, t + 1, 1, b - t - 2, ColorToRGB(TColor::clBtnHighlight));
  p.fillRect(l + 1, b - 1, r - l - 1, 1, ColorToRGB(TColor::clBtnShadow));
  p.fillRect(r - 1, t + 1, 1, b - t - 1, ColorToRGB(TColor::clBtnShadow));
  p.fillRect(l, b, r - l + 1, 1, ColorToRGB(TColor::cl3DDkShadow));
  p.fillRect(r, t, 1, b - t + 1, ColorToRGB(TColor::cl3DDkShadow));
  const int middle = l + kArrowWidth / 2 - 1, top = t + button.height() / 2 - 2;
  for (int row = 0; row < 4; ++row)
    p.fillRect(middle - 3 + row, top + row, 7 - 2 * row, 1, palette().color(QPalette::ButtonText));
}

void TComboBox::PaintFocus(QPainter& p, QRect field) const {
  // Dotted: every other pixel, in the ground's inverse.
  const QColor dot = ColorToRGB(TColor::clWhite).rgb() ^ 0xffffff;
  for (int x = field.left(); x <= field.right(); ++x)
    for (int y : {field.top(), field.bottom()})
      if ((x + y) % 2) p.fillRect(x, y, 1, 1, dot);
  for (int y = field.top() + 1; y < field.bottom(); ++y)
    for (int x : {field.left(), field.right()})
      if ((x + y) % 2) p.fillRect(x, y, 1, 1, dot);
}

void TComboBox::showPopup() {
  // The list's frame is one dark pixel on each side.
  QWidget* container = view()->parentWidget();
  QPalette frame = container->palette();
  frame.setColor(QPalette::WindowText, ColorToRGB(TColor::cl3DDkShadow));
  container->setPalette(frame);
  QComboBox::showPopup();
  // Qt lays the list over the control's last row; it hangs just below it.
  QWidget* popup = view()->window();
  const QPoint below = mapToGlobal(QPoint(0, height()));
  if (popup->y() == below.y() - 1) popup->move(popup->x(), below.y());
}
