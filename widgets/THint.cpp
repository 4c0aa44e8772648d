#include "THint.hpp"

#include <QPalette>
#include <QToolTip>

namespace THint {

namespace {

constexpr int kPause = 500;
int gHidePause = 2500;

}  // namespace

int Pause() {
  return kPause;
}

int HidePause() {
  return gHidePause;
}

void SetHidePause(int ms) {
  gHidePause = ms;
}

void SetColor(const QColor& color) {
  // Starting from the current palette keeps its other colors.
  QPalette p = QToolTip::palette();
  p.setColor(QPalette::ToolTipBase, color);
  QToolTip::setPalette(p);
}

}  // namespace THint
