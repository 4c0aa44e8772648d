// A font as the window describes it: a face, a character height in pixels
// at 96 dpi, bold or not, and a color. Where the system lacks the face, the
// nearest installed substitute stands in: DejaVu Sans Condensed, whose bold
// widths and 13-pixel line at 11 pixels are closest to the classic face,
// then faces of Arial's widths, which are narrower and so still fit.
// Which faces the process can see at all is TFontConfig's.
#pragma once

#include <QFont>
#include <QStringList>
#include <string>

#include "TColor.hpp"

struct TFont {
  static constexpr char kClassicFace[] = "MS Sans Serif";

  std::string Name = kClassicFace;
  int Height = 11;  // character height (em size) in pixels
  bool Bold = false;
  TColor Color = TColor::clNavy;

  QFont ToQFont() const;

  // The faces that stand in for a missing one, nearest first.
  static const QStringList& Substitutes();
  // The face to ask Qt for, among the installed families (as
  // QFontDatabase::families() names them): the face itself where it is
  // installed, else the first substitute that is; none (Qt's default) where
  // neither is.
  static QString FaceAmong(const QString& name, const QStringList& families);
  // The classic face and its substitutes: every face a window may use.
  static QStringList Faces();
};
