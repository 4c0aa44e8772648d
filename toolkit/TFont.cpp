#include "toolkit/TFont.hpp"

QFont TFont::ToQFont() const {
  QFont font;
  // The first family found is taken; no scan of the font database is needed.
  font.setFamilies({Name, QStringLiteral("Liberation Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(Height);
  font.setBold(Bold);
  return font;
}
