#include "TFont.hpp"

#include <QFontDatabase>

#include "QtConvert.hpp"

namespace {

// The face itself where the system has it, else the first substitute that
// is installed. Looked up in the list of installed families, which Qt reads
// anyway: asking for a missing family by name would send Qt through
// fontconfig's alias rules, which cost more than the rest of the start-up's
// font work.
QString InstalledFace(const QString& name) {
  static const QStringList families = QFontDatabase::families();
  if (families.contains(name)) return name;
  for (const QString& face : TFont::Substitutes())
    if (families.contains(face)) return face;
  return {};  // Qt's default sans-serif face
}

}  // namespace

const QStringList& TFont::Substitutes() {
  static const QStringList faces = {QStringLiteral("DejaVu Sans Condensed"),
                                    QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                    QStringLiteral("Nimbus Sans"), QStringLiteral("FreeSans")};
  return faces;
}

QStringList TFont::Faces() {
  return QStringList{QString::fromLatin1(kClassicFace)} + Substitutes();
}

QFont TFont::ToQFont() const {
  QFont font(InstalledFace(ToQString(Name)));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(Height);
  font.setBold(Bold);
  return font;
}
