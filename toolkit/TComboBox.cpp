#include "toolkit/TComboBox.hpp"

#include <qdrawutil.h>
#include <QAbstractItemView>
#include <QItemDelegate>
#include <QStylePainter>

#include "toolkit/TAccessible.hpp"
#include "toolkit/TGuard.hpp"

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

}  // namespace

TComboBox::TComboBox(QWidget* parent, TBounds bounds) : QComboBox(parent) {
  setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
  setEditable(false);
  setFocusPolicy(Qt::StrongFocus);
  setMaxVisibleItems(kVisibleItems);
  view()->setItemDelegate(new LineDelegate(view()));
  QPalette p = palette();
  p.setColor(QPalette::Base, ColorToRGB(TColor::clWhite));
  setPalette(p);
  connect(this, &QComboBox::currentIndexChanged, this, [this] {
    TAccessible::TextChanged(*this, shownText_);
    shownText_ = currentText();
  });
  // activated() comes only from the user, by mouse, keys or wheel.
  connect(this, &QComboBox::activated, this, [this] { TGuard::Fire(OnChange, this); });
}

void TComboBox::ChooseItem(int index) {
  setCurrentIndex(index);
  TGuard::Fire(OnChange, this);
}

void TComboBox::SetItemIndex(int index) {
  setCurrentIndex(index);
}

void TComboBox::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const bool focused = option.state & QStyle::State_HasFocus;
  option.state &= ~QStyle::State_HasFocus;

  // The sunken border around a white ground, with the focus or without it.
  const QBrush ground(ColorToRGB(TColor::clWhite));
  QPalette shade = palette();
  shade.setColor(QPalette::Midlight, shade.color(QPalette::Button));
  qDrawWinPanel(&p, rect(), shade, true, &ground);

  // The arrow is a button of its own; the text stands in the edit field.
  option.subControls = QStyle::SC_ComboBoxArrow;
  p.drawComplexControl(QStyle::CC_ComboBox, option);
  p.setPen(palette().color(QPalette::Text));
  p.drawControl(QStyle::CE_ComboBoxLabel, option);

  if (focused) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = style()->subElementRect(QStyle::SE_ComboBoxFocusRect, &option, this);
    focus.backgroundColor = ground.color();
    p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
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
