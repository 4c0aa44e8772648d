// A font as the window describes it: a face, a character height in pixels
// at 96 dpi, bold or not, and a color. Where the system lacks the face, the
// nearest installed substitute stands in: DejaVu Sans Condensed, whose bold
// widths and 13-pixel line at 11 pixels are closest to the classic face,
// then faces of Arial's widths, which are narrower and so still fit.
// The process offers the faces the program's fonts name and their
// substitutes (TFontConfig, which hides every other face): a font names its
// face when it is made, and the process's faces are fixed when the
// application starts, so a window's fonts are constants, made before it.
#pragma once

#include <QFont>
#include <QStringList>
#include <string>

#include "TColor.hpp"

class QWidget;

struct TFont {
  static constexpr char kClassicFace[] = "MS Sans Serif";

  TFont();
  TFont(std::string name, int height, bool bold, TColor color);

  std::string Name = kClassicFace;
  int Height = 11;  // character height (em size) in pixels
  bool Bold = false;
  TColor Color = TColor::clNavy;

  QFont ToQFont() const;
  // Gives a widget the font and its color, for its text and what it inherits.
  void ApplyTo(QWidget& widget) const;

  // The faces that stand in for a missing one, nearest first.
  static const QStringList& Substitutes();
  // The face to ask Qt for, among the installed families (as
  // QFontDatabase::families() names them): the face itself where it is
  // installed, else the first substitute that is; none (Qt's default) where
  // neither is.
  static QString FaceAmong(const QString& name, const QStringList& families);
  // Every face a font has named, and the substitutes: every face a window
  // may use.
  static QStringList Faces();
};
