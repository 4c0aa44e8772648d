#include "toolkit/TApplication.hpp"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFileInfo>
#include <QFrame>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QSocketNotifier>
#include <QStyleFactory>
#include <QToolTip>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "fee/NumberText.hpp"
#include "toolkit/TAccessible.hpp"
#include "toolkit/TFont.hpp"
#include "toolkit/TFontConfig.hpp"
#include "toolkit/TSpeedButton.hpp"
#include "toolkit/TX11.hpp"

namespace {

TApplication* gApplication = nullptr;

// The classic look, with the application's tool-tip delay.
class TStyle : public QProxyStyle {
 public:
  TStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_ToolTip_WakeUpDelay && gApplication) return gApplication->HintPause();
    if (hint == SH_ComboBox_PopupFrameStyle) return QFrame::Box | QFrame::Plain;  // one pixel
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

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

void StartUpMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const bool platform = context.category && qstrncmp(context.category, "qt.qpa", 6) == 0;
  if (type == QtFatalMsg) {
    const QString reason =
        gStartUpProblem.isEmpty() ? message.section('\n', 0, 0) : gStartUpProblem;
    std::fprintf(stderr, "%s: cannot start: %s\n", gProgram.constData(), qPrintable(reason));
    RemoveOwnRuntimeFolder();
    std::_Exit(1);
  }
  if (platform) {
    const bool problem = type == QtWarningMsg || type == QtCriticalMsg;
    if (problem && gStartUpProblem.isEmpty()) gStartUpProblem = message;  // the first is the cause
    return;
  }
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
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

int gSignalPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(gSignalPipe[0], &byte, 1);
}

QString MessageOf(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    return QStringLiteral("Out of memory");
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("Unknown error");
  }
}

}  // namespace

namespace toolkit_detail {

StartUp::StartUp(int argc_, char** argv_) {
  qInstallMessageHandler(StartUpMessages);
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
  const QString path = ProgramFilePath(argc_ > 0 ? argv_[0] : "");
  gProgram = QFileInfo(path).fileName().toLocal8Bit();
  title = TApplication::TitleFromPath(path);
  titleBytes = title.toLocal8Bit();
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

}  // namespace toolkit_detail

TApplication::TApplication(int& argc, char** argv)
    : StartUp(argc, argv), QApplication(StartUp::argc, StartUp::argv.data()) {
  gApplication = this;
  // The display's own resolution (Xft.dpi, QT_FONT_DPI) can make a scale
  // no window fits; the program ends at once then, rather than run with none.
  const qreal scale = primaryScreen() ? primaryScreen()->devicePixelRatio() : 1;
  if (!(scale > 0 && scale <= kLargestScale)) {
    std::fprintf(stderr, "%s: cannot start: the display's scale of %g makes no window\n",
                 gProgram.constData(), scale);
    RemoveOwnRuntimeFolder();
    std::_Exit(1);
  }
  setApplicationName(title);
  setDesktopFileName(title);
  setStyle(new TStyle);
  TAccessible::Install();
  ReadFormatSettings();
  WatchTerminationSignals();
}

TApplication::~TApplication() {
  forms_.clear();  // the forms go before the application object
  gApplication = nullptr;
}

TApplication* TApplication::Instance() {
  return gApplication;
}

QString TApplication::TitleFromPath(const QString& path) {
  QString name = path.section(QLatin1Char('/'), -1);
  name = name.section(QLatin1Char('.'), 0, 0);
  return name.left(1) + name.mid(1).toLower();
}

void TApplication::SetIcon(const QImage& icon) {
  setWindowIcon(QIcon(QPixmap::fromImage(icon)));
}

void TApplication::SetHintColor(const QColor& color) {
  QPalette p = QToolTip::palette();
  p.setColor(QPalette::ToolTipBase, color);
  QToolTip::setPalette(p);
}

int TApplication::Run() {
  qInstallMessageHandler(RunMessages);
  if (!forms_.empty()) {
    QWidget& main = *forms_.front();
    main.setWindowIconText(title);  // what task bars that show icon names show
    main.show();
    TX11::SetIconName(*main.windowHandle(), title);
  }
  return exec();
}

void TApplication::ReadFormatSettings() {
  const QString point = QLocale::system().decimalPoint();
  const bool plain = point.size() == 1 && point[0].unicode() < 0x80;
  fee::SetDecimalSeparator(plain ? point[0].toLatin1() : '.');
}

bool TApplication::event(QEvent* event) {
  if (event->type() == QEvent::LocaleChange && UpdateFormatSettings) ReadFormatSettings();
  return QApplication::event(event);
}

void TApplication::WatchTerminationSignals() {
  // A signal handler may only write; the loop reads the byte and quits.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gSignalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(gSignalPipe[1], QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, [] {
    char byte;
    [[maybe_unused]] const auto read = ::read(gSignalPipe[1], &byte, 1);
    QApplication::closeAllWindows();
    QApplication::quit();
  });
  struct sigaction action = {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  // Remember who holds the mouse, so that an error can end its mode.
  if (event->type() == QEvent::MouseButtonPress && receiver->isWidgetType())
    pressed_ = static_cast<QWidget*>(receiver);
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    HandleException(std::current_exception());
    return true;
  }
}

void TApplication::Fire(const TNotifyEvent& handler, QObject* sender) {
  if (handler) Guard([&] { handler(sender); });
}

void TApplication::Guard(const std::function<void()>& action) {
  try {
    action();
  } catch (...) {
    if (gApplication) gApplication->HandleException(std::current_exception());
  }
}

void TApplication::HandleException(std::exception_ptr error) {
  // 1. End a mouse capture: the button under it shows unpressed again.
  if (auto* button = dynamic_cast<TSpeedButton*>(pressed_.data())) button->CancelMode();
  pressed_ = nullptr;
  // 2., 3. The box, modal to the whole application; 4. back to the loop.
  ShowException(MessageOf(error));
}

void TApplication::ShowException(const QString& message) {
  QPointer<QWidget> active = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Critical, Title(), message + QLatin1Char('.'), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);  // a message is never markup
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  if (active) active->activateWindow();
}
