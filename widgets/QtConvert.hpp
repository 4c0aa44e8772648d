// Between the toolkit's own types and Qt's, at the controls' edge: the
// toolkit's text is UTF-8 in a std::string, its pictures are TBitmaps.
#pragma once

#include <QImage>
#include <QString>
#include <string>

#include "TBitmap.hpp"

inline QString ToQString(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToString(const QString& text) {
  return text.toStdString();  // UTF-8
}

// 32-bit ARGB, as the bitmap holds it; a bitmap without pixels is a null image.
QImage ToQImage(const TBitmap& bitmap);
