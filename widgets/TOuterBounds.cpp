#include "widgets/TOuterBounds.hpp"

#include <cmath>

namespace {

int Nearest(double value) {
  return static_cast<int>(std::lround(value));
}

}  // namespace

namespace TOuterBounds {

QSize ClientSize(TBounds outer, QMargins frame, double scale) {
  const QSize size(Nearest(outer.Width * scale), Nearest(outer.Height * scale));
  const QSize across(frame.left() + frame.right(), frame.top() + frame.bottom());
  const bool leavesRoom = across.width() < size.width() && across.height() < size.height();
  return leavesRoom ? size - across : size;
}

QRect Unscaled(QRect device, double scale) {
  return {Nearest(device.x() / scale), Nearest(device.y() / scale), Nearest(device.width() / scale),
          Nearest(device.height() / scale)};
}

}  // namespace TOuterBounds
