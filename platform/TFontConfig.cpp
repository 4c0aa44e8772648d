#include "TFontConfig.hpp"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamReader>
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

// fontconfig reads each file of a configuration to its end, whatever it
// is: /dev/zero takes all memory, a FIFO never ends. Each must be a
// regular file of a configuration's size, and there are not many.
constexpr off_t kLargestFile = 1 << 20;
constexpr int kMostFiles = 512;

bool IsConfigurationFile(const QByteArray& path) {
  struct stat status = {};
  return ::stat(path.constData(), &status) == 0 && S_ISREG(status.st_mode) &&
         status.st_size <= kLargestFile && ::access(path.constData(), R_OK) == 0;
}

bool IsFolder(const QByteArray& path) {
  struct stat status = {};
  return ::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Where fontconfig looks for a configuration file it is given the name of,
// as FONTCONFIG_FILE or in an <include>: the name itself where it is a path
// (under FONTCONFIG_SYSROOT), in the home folder where it starts with "~",
// else in FONTCONFIG_PATH's folders, then in the system's.
QByteArrayList Candidates(const QByteArray& name) {
  if (name.startsWith('/')) return {qgetenv("FONTCONFIG_SYSROOT") + name};
  if (name.startsWith('~')) return {qgetenv("HOME") + name.mid(1)};
  QByteArrayList candidates;
  for (const QByteArray& folder : qgetenv("FONTCONFIG_PATH").split(':'))
    if (!folder.isEmpty()) candidates << folder + '/' + name;
  return candidates << "/etc/fonts/" + name;
}

QByteArray XdgConfigHome() {
  const QByteArray home = qgetenv("XDG_CONFIG_HOME");
  return home.isEmpty() ? qgetenv("HOME") + "/.config" : home;
}

// The walk through a configuration and what it includes, each file once.
class TWalk {
 public:
  // The first part that is no configuration file, or too many of them;
  // empty where every part is one.
  QByteArray Unreadable(const QByteArray& name) { return Named(name, true); }

 private:
  // A file or folder by the name it is given; a missing one is fontconfig's
  // to tell (the one named first is no configuration at all).
  QByteArray Named(const QByteArray& name, bool first) {
    for (const QByteArray& candidate : Candidates(name)) {
      if (::access(candidate.constData(), F_OK) != 0) continue;
      return IsFolder(candidate) && !first ? Folder(candidate) : File(candidate);
    }
    return first ? name : QByteArray();
  }

  // A folder: each file whose name starts with a digit and ends in .conf.
  QByteArray Folder(const QByteArray& path) {
    const QDir folder(QString::fromLocal8Bit(path));
    for (const QString& entry : folder.entryList({QStringLiteral("[0-9]*.conf")},
                                                 QDir::AllEntries | QDir::System, QDir::Name))
      if (QByteArray part = File(QFile::encodeName(folder.filePath(entry))); !part.isEmpty())
        return part;
    return {};
  }

  QByteArray File(const QByteArray& path) {
    if (!IsConfigurationFile(path) || ++files_ > kMostFiles) return path;
    const QString canonical = QFileInfo(QString::fromLocal8Bit(path)).canonicalFilePath();
    if (seen_.contains(canonical)) return {};
    seen_.insert(canonical);
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) return path;
    QXmlStreamReader xml(file.read(kLargestFile));
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"include") continue;
      const bool xdg = xml.attributes().value(QStringLiteral("prefix")) == QStringLiteral("xdg");
      const QByteArray included = xml.readElementText().trimmed().toLocal8Bit();
      if (included.isEmpty()) continue;
      const QByteArray part = Named(xdg ? XdgConfigHome() + '/' + included : included, false);
      if (!part.isEmpty()) return part;
    }
    return {};  // a file that is no XML is fontconfig's to tell
  }

  int files_ = 0;
  QSet<QString> seen_;
};

}  // namespace

namespace TFontConfig {

QByteArray UnreadablePart() {
  const QByteArray named = qgetenv("FONTCONFIG_FILE");
  return TWalk().Unreadable(named.isEmpty() ? "fonts.conf" : named);
}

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
