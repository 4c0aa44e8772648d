#include "TControl.hpp"

#include <QWidget>

// Every control is a Qt widget as well: the cast crosses to it.
QWidget* TControl::Widget() {
  return dynamic_cast<QWidget*>(this);
}

const QWidget* TControl::Widget() const {
  return dynamic_cast<const QWidget*>(this);
}
