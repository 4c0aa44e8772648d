#include "toolkit/TComboBox.hpp"

#include <QAbstractItemView>
#include <QItemDelegate>

#include "toolkit/TApplication.hpp"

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
  // activated() comes only from the user, by mouse, keys or wheel.
  connect(this, &QComboBox::activated, this, [this] { TApplication::Fire(OnChange, this); });
}

void TComboBox::SetItemIndex(int index) {
  setCurrentIndex(index);
}
