// The names the window's description gives its colors and cursors, for both
// toolkits, each of which declares them with its own TColor and TCursor.
#include <stdexcept>
#include <string>
#include <string_view>

#include "TColor.hpp"
#include "TScreen.hpp"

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

TColor ColorFromName(std::string_view name) {
  for (const TColor color :
       {TColor::clNavy, TColor::clWhite, TColor::clBtnFace, TColor::clWindow,
        TColor::clBtnHighlight, TColor::clBtnShadow, TColor::cl3DDkShadow, TColor::clInfoBk})
    if (ColorName(color) == name) return color;
  throw std::invalid_argument("no color is named " + std::string(name));
}

TCursor CursorFromName(std::string_view name) {
  if (name == "crDrag") return TCursor::crDrag;
  throw std::invalid_argument("no cursor is named " + std::string(name));
}
