/*
 * Turns a color name into red, green and blue. Navy and white are answered from constants; the
 * others go through a desktop index to GetSysColor at each call, with nothing kept.
 */
#include "TColorRGB.hpp"

#include "TWin32.hpp"

namespace {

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
  // The fixed colors must have returned by now: their -1 is no index GetSysColor knows.
  const COLORREF system = GetSysColor(SystemIndex(color));
  return {GetRValue(system), GetGValue(system), GetBValue(system)};
}
