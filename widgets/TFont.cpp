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
  return TFont::FaceAmong(name, families);
}

}  // namespace

const QStringList& TFont::Substitutes() {
  static const QStringList faces = {QStringLiteral("DejaVu Sans Condensed"),
                                    QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                    QStringLiteral("Nimbus Sans"), QStringLiteral("FreeSans")};
  return faces;
}

QString TFont::FaceAmong(const QString& name, const QStringList& families) {
  // A family that several foundries make is listed once for each, as
  // "Name [foundry]"; Qt finds the family by its name alone, as fontconfig
  // does, whatever its case.
  const auto installed = [&families](const QString& face) {
    for (const QString& family : families) {
      const qsizetype foundry =
          family.endsWith(u']') ? family.lastIndexOf(QLatin1String(" [")) : -1;
      if (QStringView(family).left(foundry).compare(face, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
  };
  if (installed(name)) return name;
  for (const QString& face : Substitutes())
    if (installed(face)) return face;
  return {};  // Qt's default sans-serif face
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
