#include "TTextSegments.hpp"

#include <algorithm>
#include <vector>

namespace TTextSegments {
namespace {

// The offsets where segments of the kind begin, with 0 and the length.
std::vector<int> BoundariesOf(const QString& text, QAccessible::TextBoundaryType kind) {
  const int length = static_cast<int>(text.size());
  std::vector<int> boundaries{0};
  for (int i = 1; i < length; ++i) {
    const bool starts =
        kind == QAccessible::CharBoundary ||
        (kind == QAccessible::WordBoundary && !text[i].isSpace() && text[i - 1].isSpace());
    if (starts) boundaries.push_back(i);
  }
  if (length > 0) boundaries.push_back(length);
  return boundaries;
}

}  // namespace

TSegment Find(const QString& text, int offset, QAccessible::TextBoundaryType kind, TWhich which) {
  const int length = static_cast<int>(text.size());
  if (offset < 0) return {0, 0};
  if (offset > length) return {length, length};
  const std::vector<int> b = BoundariesOf(text, kind);
  const int segments = static_cast<int>(b.size()) - 1;  // segment k is b[k] .. b[k + 1]
  // The segment that holds the offset; at the end, the last one, or for
  // characters a segment of none past it.
  int k = static_cast<int>(std::upper_bound(b.begin(), b.end(), offset) - b.begin()) - 1;
  if (k == segments && (kind != QAccessible::CharBoundary || segments == 0))
    k = std::max(segments - 1, 0);
  const int wanted = which == TWhich::Before ? k - 1 : which == TWhich::After ? k + 1 : k;
  if (wanted < 0) return {0, 0};
  if (wanted >= segments) return {length, length};
  return {b[wanted], b[wanted + 1]};
}

QString Slice(const QString& text, int start, int end) {
  const int length = static_cast<int>(text.size());
  const int from = std::clamp(start, 0, length);
  const int to = std::clamp(end, from, length);
  return text.mid(from, to - from);
}

}  // namespace TTextSegments
