#include "TAccessibleOrder.hpp"

#include <algorithm>
#include <numeric>

namespace TAccessibleOrder {
namespace {

// Whether the vertical middle of `box` lies within `line`'s height.
bool MiddleWithin(const QRect& box, const QRect& line) {
  const int twiceMiddle = 2 * box.top() + box.height();
  return twiceMiddle >= 2 * line.top() && twiceMiddle < 2 * (line.top() + line.height());
}

bool ShareLine(const QRect& a, const QRect& b) {
  return MiddleWithin(a, b) || MiddleWithin(b, a);
}

}  // namespace

std::vector<int> ReadingOrder(const std::vector<QRect>& boxes) {
  std::vector<int> order(boxes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return std::pair(boxes[a].top(), boxes[a].left()) < std::pair(boxes[b].top(), boxes[b].left());
  });
  // Each line starts with its highest box; the boxes after it that share
  // its line join it, then the line is read from the left.
  std::vector<int> read;
  for (auto first = order.begin(); first != order.end();) {
    const QRect& head = boxes[*first];
    auto last = std::stable_partition(first + 1, order.end(),
                                      [&](int box) { return ShareLine(boxes[box], head); });
    std::stable_sort(first, last, [&](int a, int b) { return boxes[a].left() < boxes[b].left(); });
    read.insert(read.end(), first, last);
    first = last;
  }
  return read;
}

}  // namespace TAccessibleOrder
