/*
 * Resolves a color name in one switch, from constants or from roles of the application palette.
 */
#include "TColorRGB.hpp"

#include <QGuiApplication>
#include <QPalette>

QColor ColorToRGB(TColor color) {
  const QPalette palette = QGuiApplication::palette();
  switch (color) {
    case TColor::clNavy:
      return QColor(0, 0, 128);
    case TColor::clWhite:
      return QColor(255, 255, 255);
    case TColor::clBtnFace:
      // Naming the Active group keeps the color the same while the window is inactive or disabled.
      return palette.color(QPalette::Active, QPalette::Button);
    case TColor::clWindow:
      return palette.color(QPalette::Active, QPalette::Base);
    case TColor::clBtnHighlight:
      return palette.color(QPalette::Active, QPalette::Light);
    case TColor::clBtnShadow:
      return palette.color(QPalette::Active, QPalette::Dark);
    case TColor::cl3DDkShadow:
      return palette.color(QPalette::Active, QPalette::Shadow);
    case TColor::clInfoBk:
      return palette.color(QPalette::Active, QPalette::ToolTipBase);
  }
  // Reached only by a value outside the enumeration, and gives an invalid QColor.
  return {};
}
