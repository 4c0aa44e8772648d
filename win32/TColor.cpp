#include "TColor.hpp"

#include <stdexcept>
#include <string>

#include "TWin32.hpp"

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

int SystemIndex(TColor color) {
  switch (color) {
    case TColor::clNavy:
    case TColor::clWhite:
      return -1;
    case TColor::clBtnFace:
      return COLOR_BTNFACE;
    case TColor::clWindow:
      return COLOR_WINDOW;
    case TColor::clBtnHighlight:
      return COLOR_BTNHIGHLIGHT;
    case TColor::clBtnShadow:
      return COLOR_BTNSHADOW;
    case TColor::cl3DDkShadow:
      return COLOR_3DDKSHADOW;
    case TColor::clInfoBk:
      return COLOR_INFOBK;
  }
  return -1;
}

}  // namespace

TRGB ColorToRGB(TColor color) {
  if (color == TColor::clNavy) return {0, 0, 128};
  if (color == TColor::clWhite) return {255, 255, 255};
  const COLORREF system = GetSysColor(SystemIndex(color));
  return {GetRValue(system), GetGValue(system), GetBValue(system)};
}

TColor ColorFromName(std::string_view name) {
  for (const TColor color :
       {TColor::clNavy, TColor::clWhite, TColor::clBtnFace, TColor::clWindow,
        TColor::clBtnHighlight, TColor::clBtnShadow, TColor::cl3DDkShadow, TColor::clInfoBk})
    if (ColorName(color) == name) return color;
  throw std::invalid_argument("no color is named " + std::string(name));
}
