#include "TColor.hpp"

#include <QGuiApplication>
#include <QPalette>
#include <stdexcept>
#include <string>

namespace {

std::string_view ColorName(TColor color) {
  switch (color) {
    case TColor::clNavy:
      return "clNavy";
    case TColor::clWhite:
      return "clWhite";
    case TColor::clBtnFace:
      return "clBtnFace";
    case TColor::clWindow:
      return "clWindow";
    case TColor::clBtnHighlight:
      return "clBtnHighlight";
    case TColor::clBtnShadow:
      return "clBtnShadow";
    case TColor::cl3DDkShadow:
      return "cl3DDkShadow";
    case TColor::clInfoBk:
      return "clInfoBk";
  }
  return {};
}

}  // namespace

QColor ColorToRGB(TColor color) {
  const QPalette palette = QGuiApplication::palette();
  switch (color) {
    case TColor::clNavy:
      return QColor(0, 0, 128);
    case TColor::clWhite:
      return QColor(255, 255, 255);
    case TColor::clBtnFace:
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
  return {};
}

TColor ColorFromName(std::string_view name) {
  for (const TColor color :
       {TColor::clNavy, TColor::clWhite, TColor::clBtnFace, TColor::clWindow,
        TColor::clBtnHighlight, TColor::clBtnShadow, TColor::cl3DDkShadow, TColor::clInfoBk})
    if (ColorName(color) == name) return color;
  throw std::invalid_argument("no color is named " + std::string(name));
}
