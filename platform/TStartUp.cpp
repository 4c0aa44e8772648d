#include "TStartUp.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtGlobal>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "TBusAddress.hpp"
#include "TFontConfig.hpp"
#include "TTerminationSignals.hpp"
#include "TXlib.hpp"

namespace {

// Until the event loop runs, Qt's complaints about the display are gathered
// and a fatal one becomes one line and a plain exit, not an abort.
QByteArray gProgram = "velmora";
QString gStartUpProblem;

// Qt looks for a file in the session's runtime folder while it starts, and
// makes TMPDIR/runtime-USER where the session names none it can use, and
// leaves it, or gives the session's folder other permissions. Then the
// program makes an empty one of its own, removed however it ends.
std::string gOwnRuntimeFolder;

void RemoveOwnRuntimeFolder() {
  std::error_code ignored;
  if (!gOwnRuntimeFolder.empty()) std::filesystem::remove_all(gOwnRuntimeFolder, ignored);
}

constexpr double kSmallestScale = 0.25;
constexpr double kLargestScale = 16;
constexpr off_t kLargestFontConfiguration = 1 << 20;

// A start that cannot go on: one line, and exit code 1.
[[noreturn]] void Refuse(const QString& reason) {
  std::fprintf(stderr, "%s: cannot start: %s\n", gProgram.constData(),
               qPrintable(reason.section('\n', 0, 0)));
  RemoveOwnRuntimeFolder();
  std::_Exit(1);
}

bool gRunning = false;

// The display gone: a start that fails, or, once the window shows, the end
// of the program as when its window is closed, with exit code 0.
[[noreturn]] void DisplayLost() {
  if (!gRunning) Refuse("the display closed");
  std::fprintf(stderr, "%s: the display closed\n", gProgram.constData());
  RemoveOwnRuntimeFolder();
  std::_Exit(0);
}

// Until the window is shown nothing Qt says reaches the user: a start that
// fails says one line, and one that succeeds says nothing. The line names
// the cause: the window system's first complaint where it made one (its
// plugins speak under qt.qpa), else the fatal message itself; Qt's other
// warnings, such as its locale check's, are no cause. Qt ends the process
// itself where the display's connection breaks: that is said at once.

void StartUpMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("The X11 connection broke"))) DisplayLost();
  const bool problem = type == QtWarningMsg || type == QtCriticalMsg;
  const bool platform = context.category && qstrncmp(context.category, "qt.qpa", 6) == 0;
  if (problem && platform && gStartUpProblem.isEmpty()) gStartUpProblem = message;
  if (type == QtFatalMsg) Refuse(gStartUpProblem.isEmpty() ? message : gStartUpProblem);
}

// While the loop runs, Qt's messages take their usual way, except the loss
// of the display: the program ends then as when its window is closed, with
// one line that says why and exit code 0.
void RunMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke")))
    DisplayLost();
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// A closed standard stream's number would go to the next file opened, the
// display's connection say, and a warning would be written into it.
void OpenStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd)
    if (::fcntl(fd, F_GETFD) < 0 && ::open("/dev/null", O_RDWR) < 0) std::_Exit(1);
}

// The program file's name as a message may show it: one line, printable.
QByteArray PrintableName(const QString& name) {
  QString printable = name;
  for (QChar& c : printable)
    if (!c.isPrint()) c = u'?';
  return printable.toLocal8Bit();
}

bool IsOwnPrivateFolder(const QByteArray& path) {
  struct stat status = {};
  return path.startsWith('/') && ::lstat(path.constData(), &status) == 0 &&
         S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
         (status.st_mode & 07777) == 0700;
}

// The session's runtime folder, where it is one: a folder of this user's
// that only this user may enter, as freedesktop.org's rules ask.
QByteArray SessionRuntimeFolder() {
  const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
  return IsOwnPrivateFolder(folder) ? folder : QByteArray();
}

// Qt's accessibility bridge connects to the session bus, or to the
// accessibility bus that AT_SPI_BUS_ADDRESS names, on the first accessibility
// update. Where no bus runs, libdbus would launch one (dbus-launch
// --autolaunch), which outlives the program and writes files: the program
// uses a bus that answers, or none.
void UseABusThatAnswersOrNone() {
  const QByteArray runtime = SessionRuntimeFolder();
  QByteArray session = TBusAddress::AnsweringAddress(qgetenv("DBUS_SESSION_BUS_ADDRESS"));
  const QByteArray socket = runtime + "/bus";
  struct stat status = {};
  if (session.isEmpty() && !runtime.isEmpty() && ::stat(socket.constData(), &status) == 0 &&
      S_ISSOCK(status.st_mode) && status.st_uid == ::getuid())
    session = TBusAddress::AnsweringAddress(TBusAddress::AddressOf(socket.toStdString()));
  qputenv("DBUS_SESSION_BUS_ADDRESS", session.isEmpty() ? QByteArray("disabled:") : session);
  if (!qEnvironmentVariableIsSet("AT_SPI_BUS_ADDRESS")) return;
  const QByteArray accessibility = TBusAddress::AnsweringAddress(qgetenv("AT_SPI_BUS_ADDRESS"));
  if (accessibility.isEmpty())
    qunsetenv("AT_SPI_BUS_ADDRESS");  // then the session bus tells the bridge
  else
    qputenv("AT_SPI_BUS_ADDRESS", accessibility);
}

// TMPDIR that names no folder: the system's /tmp, which Qt also falls back to.
// fontconfig takes its language from the locale's variables, and says on
// standard error that one such as "../etc" is no language: then it is told
// one it knows. A locale is a language of two or three letters, and may
// have a territory, a character set and a modifier.
void GiveFontconfigALanguage() {
  if (!qEnvironmentVariableIsEmpty("FC_LANG")) return;
  QByteArray locale;
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"})
    if (locale.isEmpty()) locale = qgetenv(name);
  static const QRegularExpression kLocale(QStringLiteral(
      "^(([A-Za-z]{2,3}([_-][A-Za-z0-9]{2,8})?|C)(\\.[A-Za-z0-9_-]+)?(@[A-Za-z0-9_-]+)?|POSIX)?$"));
  if (!kLocale.match(QString::fromLatin1(locale)).hasMatch()) qputenv("FC_LANG", "en");
}

void UseATemporaryFolderThatIsThere() {
  const QByteArray temporary = qgetenv("TMPDIR");
  struct stat status = {};
  if (!temporary.isEmpty() && temporary.startsWith('/') &&
      ::stat(temporary.constData(), &status) == 0 && S_ISDIR(status.st_mode))
    return;
  qunsetenv("TMPDIR");
}

void HaveARuntimeFolder() {
  if (!SessionRuntimeFolder().isEmpty()) return;
  const QByteArray temporary = qEnvironmentVariableIsEmpty("TMPDIR") ? "/tmp" : qgetenv("TMPDIR");
  std::string pattern = temporary.toStdString() + "/velmora-XXXXXX";
  if (!::mkdtemp(pattern.data())) Refuse("no private folder can be made in " + temporary);
  gOwnRuntimeFolder = pattern;
  TTerminationSignals::RemoveAtEnd(gOwnRuntimeFolder);
  std::atexit(RemoveOwnRuntimeFolder);
  qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(gOwnRuntimeFolder));
}

bool IsSaneScale(double scale) {
  return scale >= kSmallestScale && scale <= kLargestScale;  // false for nan
}

// A number Qt reads as a scale: a factor of "name=factor" too.
bool IsSaneScaleText(const QByteArray& text) {
  bool number = false;
  const double scale = text.mid(text.lastIndexOf('=') + 1).toDouble(&number);
  return number && IsSaneScale(scale);
}

// A scale the user sets for the whole window or a screen must be one that
// leaves a window to read: not 0, not a negative one, nor "nan", nor 1e-300;
// so must a resolution, which Qt scales by against 96 dpi.
void RefuseASenselessScale() {
  const QByteArray dpi = qgetenv("QT_FONT_DPI");
  bool number = false;
  if (!dpi.isEmpty() && !(IsSaneScale(dpi.toDouble(&number) / 96) && number))
    Refuse(QStringLiteral("QT_FONT_DPI=%1 is not a resolution from %2 to %3")
               .arg(QString::fromLocal8Bit(dpi))
               .arg(kSmallestScale * 96)
               .arg(kLargestScale * 96));
  const QByteArray whole = qgetenv("QT_SCALE_FACTOR");
  if (!whole.isEmpty() && !IsSaneScaleText(whole))
    Refuse(QStringLiteral("QT_SCALE_FACTOR=%1 is not a scale from %2 to %3")
               .arg(QString::fromLocal8Bit(whole))
               .arg(kSmallestScale)
               .arg(kLargestScale));
  const QByteArray screens = qgetenv("QT_SCREEN_SCALE_FACTORS");
  for (const QByteArray& factor : screens.split(';'))
    if (!factor.isEmpty() && !IsSaneScaleText(factor))
      Refuse(QStringLiteral("QT_SCREEN_SCALE_FACTORS=%1 holds no scale from %2 to %3")
                 .arg(QString::fromLocal8Bit(screens))
                 .arg(kSmallestScale)
                 .arg(kLargestScale));
}

// fontconfig reads the file a user names to its end, whatever it is:
// /dev/zero takes all memory. It must be a file, of a configuration's size.
bool IsConfigurationFile(const QByteArray& path) {
  struct stat status = {};
  return ::stat(path.constData(), &status) == 0 && S_ISREG(status.st_mode) &&
         status.st_size <= kLargestFontConfiguration && ::access(path.constData(), R_OK) == 0;
}

// Where fontconfig looks for its configuration file: the name itself where
// it is a path, else in FONTCONFIG_PATH's folders, then in the system's.
QByteArrayList ConfigurationCandidates(const QByteArray& file) {
  if (file.startsWith('/')) return {file};
  QByteArrayList candidates;
  for (const QByteArray& folder : qgetenv("FONTCONFIG_PATH").split(':'))
    if (!folder.isEmpty()) candidates << folder + '/' + file;
  return candidates << "/etc/fonts/" + file;
}

void RefuseAnUnreadableFontConfiguration() {
  const QByteArray sysroot = qgetenv("FONTCONFIG_SYSROOT");
  struct stat status = {};
  if (!sysroot.isEmpty() && !(::stat(sysroot.constData(), &status) == 0 && S_ISDIR(status.st_mode)))
    Refuse("FONTCONFIG_SYSROOT=" + QString::fromLocal8Bit(sysroot) + " is no folder");
  if (!qEnvironmentVariableIsSet("FONTCONFIG_FILE") &&
      !qEnvironmentVariableIsSet("FONTCONFIG_PATH"))
    return;
  const QByteArray named = qgetenv("FONTCONFIG_FILE");
  const QByteArray file = named.isEmpty() ? "fonts.conf" : named;
  for (const QByteArray& candidate : ConfigurationCandidates(file)) {
    if (::access(candidate.constData(), F_OK) != 0) continue;
    if (IsConfigurationFile(candidate)) return;
    break;
  }
  Refuse("the font configuration " + QString::fromLocal8Bit(file) + " is no readable file");
}

// The display's screen: Qt takes DISPLAY's screen number as it comes, and a
// negative one (":0.-1") crashes it. The server's socket, for knowing later
// whether it is still there: empty for one reached otherwise than by the
// local socket.
std::string CheckDisplay() {
  const QByteArray display = qgetenv("DISPLAY");
  if (display.isEmpty()) return {};
  char* host = nullptr;
  int number = 0, screen = 0;
  const bool parsed = xcb_parse_display(display.constData(), &host, &number, &screen) != 0;
  const std::string hostName = host ? host : "";
  std::free(host);
  if (!parsed) return {};  // Qt says so
  if (screen < 0) Refuse("DISPLAY=" + QString::fromLocal8Bit(display) + " names no screen");
  if (!hostName.empty() && hostName != "unix") return {};
  return "/tmp/.X11-unix/X" + std::to_string(number);
}

QString ProgramFilePath(const char* argv0) {
  std::error_code error;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? QString::fromLocal8Bit(argv0) : QString::fromStdString(path.string());
}

}  // namespace

TStartUp::TStartUp(int argc_, char** argv_, const QStringList& faces) {
  OpenStandardStreams();
  const std::string signalProblem = TTerminationSignals::Install();
  qInstallMessageHandler(StartUpMessages);
  const QString path = ProgramFilePath(argc_ > 0 ? argv_[0] : "");
  gProgram = PrintableName(QFileInfo(path).fileName());
  title = TitleFromPath(path);
  titleBytes = title.toLocal8Bit();
  if (!signalProblem.empty())
    Refuse("the termination signals cannot be taken: " + QString::fromStdString(signalProblem));

  // Standard error may be a pipe whose reader has gone: a warning must not
  // end the program. Nor may any warning once the window shows.
  std::signal(SIGPIPE, SIG_IGN);
  qunsetenv("QT_FATAL_WARNINGS");
  qunsetenv("QT_FATAL_CRITICALS");
  RefuseASenselessScale();
  const std::string displaySocket = CheckDisplay();
  RefuseAnUnreadableFontConfiguration();
  GiveFontconfigALanguage();
  TFontConfig::OfferOnly(faces);
  UseABusThatAnswersOrNone();
  UseATemporaryFolderThatIsThere();
  HaveARuntimeFolder();
  TTerminationSignals::DuringStartUp(gProgram.toStdString(), displaySocket);
  TXlib::OnLostDisplay(DisplayLost);
  // Nothing in the window takes typed text (the list only picks by its
  // first digits), so no input method is loaded unless the user names one.
  if (!qEnvironmentVariableIsSet("QT_IM_MODULE")) qputenv("QT_IM_MODULE", "none");

  // The program takes no arguments: none of the command line reaches Qt,
  // which would read options such as -stylesheet or -platform from it. Its
  // first argument, which Qt never reads as an option, is the title: the
  // window system's instance name (X11's WM_CLASS) is made from it. Then X11
  // first, also under Wayland (through XWayland): only there does a window
  // open at the place it asks for. Wayland alone where X11 is absent;
  // QT_QPA_PLATFORM chooses otherwise.
  qunsetenv("RESOURCE_NAME");  // which Qt would take for the instance name
  argv = {titleBytes.data()};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    argv.insert(argv.end(), {const_cast<char*>("-platform"), const_cast<char*>("xcb;wayland")});
  argc = static_cast<int>(argv.size());
  argv.push_back(nullptr);
}

QString TStartUp::TitleFromPath(const QString& path) {
  QString name = path.section(QLatin1Char('/'), -1);
  name = name.section(QLatin1Char('.'), 0, 0);
  return name.left(1) + name.mid(1).toLower();
}

void TStartUp::CheckScale(double scale) {
  if (!IsSaneScale(scale))
    Refuse(QStringLiteral("the display's scale of %1 is not one from %2 to %3")
               .arg(scale)
               .arg(kSmallestScale)
               .arg(kLargestScale));
}

void TStartUp::CheckScreen(bool present) {
  if (!present) Refuse("the window system offers no screen");
}

void TStartUp::Running() {
  gRunning = true;
  TTerminationSignals::StartUpOver();
  qInstallMessageHandler(RunMessages);
}
