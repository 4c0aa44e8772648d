#include "TOuterBounds.hpp"

#include <algorithm>
#include <cmath>

namespace {

int Nearest(double value) {
  return static_cast<int>(std::lround(value));
}

// Whether `base` units start steps of one unit that reach `device`.
bool Reaches(int base, int device, double scale) {
  const int step = std::max(1, Nearest(scale));
  // At scale 1.5 a step is 2 pixels. For a device length of 301, bases 0 and 1 start at 0 and 2
  // and leave a remainder of 1; base 2 starts at 3, leaves 298, and fits.
  return (device - Nearest(base * scale)) % step == 0;
}

int StepBaseOf(int device, double scale) {
  // A few steps' worth of bases meet every remainder that the scale's
  // rounding reaches at all.
  constexpr int kSteps = 4;
  for (int base = 0; base < kSteps * std::max(1, Nearest(scale)); ++base)
    if (Reaches(base, device, scale)) return base;
  return 0;
}

}  // namespace

namespace TOuterBounds {

QSize ClientSize(TBounds outer, QMargins frame, double scale) {
  const QSize size(Nearest(outer.Width * scale), Nearest(outer.Height * scale));
  const QSize across(frame.left() + frame.right(), frame.top() + frame.bottom());
  const bool leavesRoom = across.width() < size.width() && across.height() < size.height();
  return leavesRoom ? size - across : size;
}

QMargins DeviceFrame(TBounds outer, QMargins scaledFrame, double scale) {
  const QSize device = ClientSize(outer, {}, scale);
  const QSize units = Unscaled({{}, device}, scale).size();
  const QSize client = units - QSize(scaledFrame.left() + scaledFrame.right(),
                                     scaledFrame.top() + scaledFrame.bottom());
  const QSize across =
      device - QSize(Nearest(client.width() * scale), Nearest(client.height() * scale));
  const int left = Nearest(scaledFrame.left() * scale);
  const int top = Nearest(scaledFrame.top() * scale);
  // Right and bottom take what rounding leaves. For an outer width of 101 at scale 1.5 with a
  // frame of 1 on each side, 152 less 149 is 3: left gets 2, right gets 1.
  return {left, top, across.width() - left, across.height() - top};
}

QRect Unscaled(QRect device, double scale) {
  return {Nearest(device.x() / scale), Nearest(device.y() / scale), Nearest(device.width() / scale),
          Nearest(device.height() / scale)};
}

QSize StepBase(QSize device, double scale) {
  return {StepBaseOf(device.width(), scale), StepBaseOf(device.height(), scale)};
}

}  // namespace TOuterBounds
