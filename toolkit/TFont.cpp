#include "toolkit/TFont.hpp"

#include <QFontDatabase>

namespace {

const QString kSubstitute = QStringLiteral("Liberation Sans");

// The face itself where the system has it, else the substitute. Looked up in
// the list of installed families, which Qt reads anyway: asking for a missing
// family by name would send Qt through fontconfig's alias rules, which cost
// more than the rest of the start-up's font work.
QString InstalledFace(const QString& name) {
  static const QStringList families = QFontDatabase::families();
  return families.contains(name) ? name : kSubstitute;
}

}  // namespace

QFont TFont::ToQFont() const {
  QFont font(InstalledFace(Name));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(Height);
  font.setBold(Bold);
  return font;
}
