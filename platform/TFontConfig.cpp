#include "TFontConfig.hpp"

#include <fontconfig/fontconfig.h>

#include <QDir>
#include <QtGlobal>

namespace {

const QString kSystemConfigurations = QStringLiteral("/etc/fonts/conf.d");

// fontconfig's numbering: 10-19 the system's rendering defaults, 20-29 the
// rendering options of single faces. Later numbers add folders, aliases
// and rules for faces this configuration does not offer.
bool IsRenderingFile(const QString& name) {
  return name.size() > 8 && (name[0] == u'1' || name[0] == u'2') && name[1].isDigit() &&
         name[2] == u'-' && name.endsWith(QLatin1String(".conf"));
}

QStringList RenderingFiles() {
  QStringList files;
  const QDir folder(kSystemConfigurations);
  for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
    if (IsRenderingFile(name)) files << folder.filePath(name);
  return files;
}

QString Escaped(const QString& text) {
  return text.toHtmlEscaped();
}

// The configuration's text, for the faces given and with the rendering
// files given (paths of the system's own configuration files).
QByteArray ConfigurationFor(const QStringList& families, const QStringList& renderingFiles) {
  QString xml = QStringLiteral(
      "<?xml version=\"1.0\"?>\n"
      "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
      "<fontconfig>\n"
      "  <dir>/usr/share/fonts</dir>\n"
      "  <dir>/usr/local/share/fonts</dir>\n"
      // fontconfig reads a folder's cache from every cache folder and writes
      // a stale one's into the first it may write to: as root that would be
      // the system's. /dev/null passes its test for writing, and no file can
      // be made in it.
      "  <cachedir>/dev/null</cachedir>\n"
      "  <cachedir>/var/cache/fontconfig</cachedir>\n");
  for (const QString& file : renderingFiles)
    xml += QStringLiteral("  <include ignore_missing=\"yes\">%1</include>\n").arg(Escaped(file));
  // Every face is turned away (an empty pattern matches all) except those
  // asked for.
  xml += QStringLiteral(
      "  <selectfont>\n"
      "    <rejectfont><pattern></pattern></rejectfont>\n"
      "    <acceptfont>\n");
  for (const QString& family : families)
    xml += QStringLiteral(
               "      <pattern><patelt name=\"family\"><string>%1</string></patelt></pattern>\n")
               .arg(Escaped(family));
  xml += QStringLiteral(
      "    </acceptfont>\n"
      "  </selectfont>\n"
      "</fontconfig>\n");
  return xml.toUtf8();
}

}  // namespace

namespace TFontConfig {

void OfferOnly(const QStringList& families) {
  if (qEnvironmentVariableIsSet("FONTCONFIG_FILE") || qEnvironmentVariableIsSet("FONTCONFIG_PATH"))
    return;
  FcConfig* config = FcConfigCreate();
  if (!config) return;
  const QByteArray xml = ConfigurationFor(families, RenderingFiles());
  const bool made = FcConfigParseAndLoadFromMemory(
                        config, reinterpret_cast<const FcChar8*>(xml.constData()), FcFalse) &&
                    FcConfigBuildFonts(config);
  // None of the faces installed: the usual configuration finds Qt a face.
  FcFontSet* fonts = made ? FcConfigGetFonts(config, FcSetSystem) : nullptr;
  if (fonts && fonts->nfont > 0) FcConfigSetCurrent(config);
  FcConfigDestroy(config);  // the current configuration holds its own reference
}

}  // namespace TFontConfig
