#include "TApplication.hpp"

#include <QIcon>
#include <QLocale>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "FormatSettings.hpp"
#include "QtConvert.hpp"
#include "TAccessible.hpp"
#include "TAtSpiGuard.hpp"
#include "TCancelMode.hpp"
#include "TColorRGB.hpp"
#include "TErrorBox.hpp"
#include "TFont.hpp"
#include "TGuard.hpp"
#include "THint.hpp"
#include "TSelectionGuard.hpp"
#include "TStartUp.hpp"
#include "TStyle.hpp"
#include "TTerminationSignals.hpp"
#include "TX11.hpp"

namespace {

TApplication* gApplication = nullptr;

// The system's decimal separator, where it is one plain character.
char SystemDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  const bool plain = point.size() == 1 && point[0].unicode() < 0x80;
  return plain ? point[0].toLatin1() : '.';
}

}  // namespace

TStartUpFirst::TStartUpFirst(int argc, char** argv)
    : startUp(std::make_unique<TStartUp>(argc, argv, TFont::Faces())) {}

TStartUpFirst::~TStartUpFirst() = default;

TApplication::TApplication(int& argc, char** argv)
    : TStartUpFirst(argc, argv), QApplication(startUp->argc, startUp->argv.data()) {
  gApplication = this;
  // A platform without a screen (linuxfb without a frame buffer) has no
  // place for the window; the display's own resolution (Xft.dpi,
  // QT_FONT_DPI) can make a scale no window fits. The program ends at once
  // then, rather than run with none.
  TStartUp::CheckScreen(primaryScreen() != nullptr);
  TStartUp::CheckScale(primaryScreen()->devicePixelRatio());
  setApplicationName(Title());
  setDesktopFileName(Title());
  setStyle(new TStyle);
  TAccessible::Install();
  TAtSpiGuard::StartBridge();
  formatsettings::SetSystemSeparator(SystemDecimalSeparator());
  installEventFilter(this);
  TGuard::SetReporter([this](std::exception_ptr error) { HandleException(error); });
  // A termination signal ends the program as closing its window does.
  TTerminationSignals::Watch(this, [] {
    closeAllWindows();
    quit();
  });
  TSelectionGuard::Install();
}

TApplication::~TApplication() {
  forms_.clear();  // the forms go before the application object
  TGuard::SetReporter(nullptr);
  gApplication = nullptr;
}

TApplication* TApplication::Instance() {
  return gApplication;
}

QString TApplication::TitleFromPath(const QString& path) {
  return TStartUp::TitleFromPath(path);
}

QString TApplication::Title() const {
  return startUp->title;
}

void TApplication::SetIcon(const TBitmap& icon) {
  setWindowIcon(QIcon(QPixmap::fromImage(ToQImage(icon))));
}

void TApplication::SetHintHidePause(int ms) {
  THint::SetHidePause(ms);
}
void TApplication::SetHintColor(TColor color) {
  THint::SetColor(ColorToRGB(color));
}

int TApplication::Run() {
  if (!forms_.empty()) {
    QWidget& main = *forms_.front();
    main.setWindowIconText(Title());  // what task bars that show icon names show
    main.show();
    TX11::SetIconName(*main.windowHandle(), Title());
  }
  TStartUp::Running();
  const int status = exec();
  // A short while for a clipboard manager to save what was copied.
  TX11::HandClipboardToManager(std::chrono::milliseconds(400));
  return status;
}

bool TApplication::event(QEvent* event) {
  if (event->type() == QEvent::LocaleChange)
    formatsettings::SetSystemSeparator(SystemDecimalSeparator());
  return QApplication::event(event);
}

bool TApplication::eventFilter(QObject* watched, QEvent* event) {
  // Remember who holds the mouse, so that an error can end its mode.
  if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType())
    pressed_ = static_cast<QWidget*>(watched);
  return QApplication::eventFilter(watched, event);
}

void TApplication::HandleException(std::exception_ptr error) {
  // 1. End a mouse capture: the control under it leaves its pressed mode.
  if (pressed_) {
    QEvent cancel(CancelModeEvent());
    QCoreApplication::sendEvent(pressed_, &cancel);
  }
  pressed_ = nullptr;
  // 2., 3. The box, modal to the whole application; 4. back to the loop.
  TErrorBox::Show(Title(), TErrorBox::MessageOf(error));
}
