#include "toolkit/TStartUp.hpp"

#include <sys/stat.h>
#include <unistd.h>
#include <QFileInfo>
#include <QtGlobal>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "toolkit/TFont.hpp"
#include "toolkit/TFontConfig.hpp"

namespace {

// Until the event loop runs, Qt's complaints about the display are gathered
// and a fatal one becomes one line and a plain exit, not an abort.
QByteArray gProgram = "velmora";
QString gStartUpProblem;

// Qt wants a private runtime folder, and makes /tmp/runtime-USER where the
// session names none, and leaves it. Then the program makes one of its own,
// and removes it when it ends.
std::string gOwnRuntimeFolder;

void RemoveOwnRuntimeFolder() {
  std::error_code ignored;
  if (!gOwnRuntimeFolder.empty()) std::filesystem::remove_all(gOwnRuntimeFolder, ignored);
}

constexpr double kLargestScale = 16;

// Until the window is shown nothing Qt says reaches the user: a start that
// fails says one line, and one that succeeds says nothing. The line names
// the cause: the window system's first complaint where it made one (its
// plugins speak under qt.qpa), else the fatal message itself; Qt's other
// warnings, such as its locale check's, are no cause.

void StartUpMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const bool problem = type == QtWarningMsg || type == QtCriticalMsg;
  const bool platform = context.category && qstrncmp(context.category, "qt.qpa", 6) == 0;
  if (problem && platform && gStartUpProblem.isEmpty()) gStartUpProblem = message;
  if (type != QtFatalMsg) return;
  const QString reason = gStartUpProblem.isEmpty() ? message : gStartUpProblem;
  std::fprintf(stderr, "%s: cannot start: %s\n", gProgram.constData(),
               qPrintable(reason.section('\n', 0, 0)));
  RemoveOwnRuntimeFolder();
  std::_Exit(1);
}

// While the loop runs, Qt's messages take their usual way, except the loss
// of the display: the program ends then as when its window is closed, with
// one line that says why and exit code 0.
void RunMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke"))) {
    std::fprintf(stderr, "%s: the display closed\n", gProgram.constData());
    std::exit(0);
  }
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// A D-Bus address's value, escaped: bytes other than these stand as %xx.
QByteArray EscapedAddressValue(const QByteArray& value) {
  return value.toPercentEncoding("/.-_*", {}, '%');
}

// Qt's accessibility bridge connects to the session bus on the first
// accessibility update. Where no bus runs, libdbus would launch one
// (dbus-launch --autolaunch), which outlives the program and writes files:
// the program uses the session's bus or none.
void UseTheSessionBusOrNone() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  struct stat status = {};
  const QByteArray socket = runtime + "/bus";
  if (!runtime.isEmpty() && ::stat(socket.constData(), &status) == 0 && S_ISSOCK(status.st_mode) &&
      status.st_uid == ::getuid()) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + EscapedAddressValue(socket));
    return;
  }
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

void HaveARuntimeFolder() {
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
  const QByteArray temporary = qEnvironmentVariableIsEmpty("TMPDIR") ? "/tmp" : qgetenv("TMPDIR");
  std::string pattern = temporary.toStdString() + "/velmora-XXXXXX";
  if (!::mkdtemp(pattern.data())) return;  // Qt then makes its own
  gOwnRuntimeFolder = pattern;
  std::atexit(RemoveOwnRuntimeFolder);
  qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(gOwnRuntimeFolder));
}

// A scale for the whole window, where the user sets one, must be a number
// that can scale it: 0, a negative one or "nan" would leave no window.
void IgnoreASenselessScale() {
  const QByteArray text = qgetenv("QT_SCALE_FACTOR");
  if (text.isEmpty()) return;
  bool number = false;
  const double scale = text.toDouble(&number);
  if (number && scale > 0 && scale <= kLargestScale) return;
  std::fprintf(stderr, "%s: QT_SCALE_FACTOR=%s is not a scale between 0 and %g; ignored\n",
               gProgram.constData(), text.constData(), kLargestScale);
  qunsetenv("QT_SCALE_FACTOR");
}

QString ProgramFilePath(const char* argv0) {
  std::error_code error;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? QString::fromLocal8Bit(argv0) : QString::fromStdString(path.string());
}

}  // namespace

TStartUp::TStartUp(int argc_, char** argv_) {
  qInstallMessageHandler(StartUpMessages);
  const QString path = ProgramFilePath(argc_ > 0 ? argv_[0] : "");
  gProgram = QFileInfo(path).fileName().toLocal8Bit();
  title = TitleFromPath(path);
  titleBytes = title.toLocal8Bit();

  // Standard error may be a pipe whose reader has gone: a warning must not
  // end the program.
  std::signal(SIGPIPE, SIG_IGN);
  TFontConfig::OfferOnly(TFont::Faces());
  UseTheSessionBusOrNone();
  HaveARuntimeFolder();
  IgnoreASenselessScale();
  // Nothing in the window takes typed text (the list only picks by its
  // first digits), so no input method is loaded unless the user names one.
  if (!qEnvironmentVariableIsSet("QT_IM_MODULE")) qputenv("QT_IM_MODULE", "none");

  // The program takes no arguments: none of the command line reaches Qt,
  // which would read options such as -stylesheet or -platform from it. What
  // it gets is the title as the window system's instance name (X11's
  // WM_CLASS), and X11 first, also under Wayland (through XWayland): only
  // there does a window open at the place it asks for. Wayland alone where
  // X11 is absent; QT_QPA_PLATFORM chooses otherwise.
  argv = {argc_ > 0 ? argv_[0] : const_cast<char*>("velmora"), const_cast<char*>("-name"),
          titleBytes.data()};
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
  if (scale > 0 && scale <= kLargestScale) return;
  std::fprintf(stderr, "%s: cannot start: the display's scale of %g makes no window\n",
               gProgram.constData(), scale);
  RemoveOwnRuntimeFolder();
  std::_Exit(1);
}

void TStartUp::Running() {
  qInstallMessageHandler(RunMessages);
}
