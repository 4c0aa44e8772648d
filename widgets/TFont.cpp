#include "TFont.hpp"

#include <QFontDatabase>
#include <QWidget>

#include "QtConvert.hpp"
#include "TColorRGB.hpp"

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

// The faces the fonts made so far have named, each once, in the order named.
QStringList& NamedFaces() {
  static QStringList faces;
  return faces;
}

void NameFace(const std::string& face) {
  const QString name = ToQString(face);
  if (!NamedFaces().contains(name)) NamedFaces() << name;
}

}  // namespace

TFont::TFont() {
  NameFace(Name);
}

TFont::TFont(std::string name, int height, bool bold, TColor color)
    : Name(std::move(name)), Height(height), Bold(bold), Color(color) {
  NameFace(Name);
}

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
  QStringList faces = NamedFaces();
  for (const QString& face : Substitutes())
    if (!faces.contains(face)) faces << face;
  return faces;
}

void TFont::ApplyTo(QWidget& widget) const {
  widget.setFont(ToQFont());
  QPalette p = widget.palette();
  const QColor color = ColorToRGB(Color);
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(role, color);
  widget.setPalette(p);
}

QFont TFont::ToQFont() const {
  QFont font(InstalledFace(ToQString(Name)));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(Height);
  font.setBold(Bold);
  return font;
}
