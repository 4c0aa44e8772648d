// The pieces of a one-line text that assistive technology reads at a time:
// characters, words (each with the blanks after it), and the whole line for
// sentences, lines and paragraphs. Every offset gets an answer at once, the
// ends and offsets outside the text included: Qt's own boundary finder spins
// at the end of a text.
// What the text is, and where it stands, is TAccessible's.
#pragma once

#include <QAccessible>
#include <QString>

namespace TTextSegments {

struct TSegment {
  int Start = 0;
  int End = 0;  // one past the last character; Start == End is empty
  bool operator==(const TSegment&) const = default;
};

enum class TWhich { Before, At, After };

// The segment of `text` of the given kind that holds `offset`, or the one
// before or after it. At the end of the text the last segment is the one
// there (a caret after the last character reads its word or line), except
// for characters, which have none there. An offset outside the text has
// the empty segment at the nearer end.
TSegment Find(const QString& text, int offset, QAccessible::TextBoundaryType kind, TWhich which);

// The characters from `start` to `end`, both clamped to the text.
QString Slice(const QString& text, int start, int end);

}  // namespace TTextSegments
