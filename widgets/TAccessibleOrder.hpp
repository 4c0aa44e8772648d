// The order in which a reader meets the controls of a window: the order the
// screen shows them, line by line from the top and along each line from the
// left, as a sighted user reads them. Pure arithmetic on their rectangles;
// which controls are read is TAccessible's.
#pragma once

#include <QRect>
#include <vector>

namespace TAccessibleOrder {

// The indexes of `boxes` in reading order. Two boxes share a line when the
// middle of either lies within the other's height: a caption beside a
// taller field shares its line, a panel that touches the field below it by
// a one-pixel seam does not.
std::vector<int> ReadingOrder(const std::vector<QRect>& boxes);

}  // namespace TAccessibleOrder
