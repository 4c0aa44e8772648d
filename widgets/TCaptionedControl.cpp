#include "TCaptionedControl.hpp"

TCaptionedControl::TCaptionedControl(QWidget* parent, const QString& caption)
    : QWidget(parent), caption_(caption) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}
