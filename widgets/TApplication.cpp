#include "widgets/TApplication.hpp"

#include <QIcon>
#include <QLocale>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "formatsettings/FormatSettings.hpp"
#include "platform/TAtSpiGuard.hpp"
#include "platform/TSelectionGuard.hpp"
#include "platform/TTerminationSignals.hpp"
#include "platform/TX11.hpp"
#include "widgets/TAccessible.hpp"
#include "widgets/TErrorBox.hpp"
#include "widgets/TFont.hpp"
#include "widgets/TGuard.hpp"
#include "widgets/THint.hpp"
#include "widgets/TStyle.hpp"

namespace {

TApplication* gApplication = nullptr;

// The system's decimal separator, where it is one plain character.
char SystemDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  const bool plain = point.size() == 1 && point[0].unicode() < 0x80;
  return plain ? point[0].toLatin1() : '.';
}

}  // namespace

TApplication::TApplication(int& argc, char** argv)
    : TStartUp(argc, argv, TFont::Faces()), QApplication(TStartUp::argc, TStartUp::argv.data()) {
  gApplication = this;
  // A platform without a screen (linuxfb without a frame buffer) has no
  // place for the window; the display's own resolution (Xft.dpi,
  // QT_FONT_DPI) can make a scale no window fits. The program ends at once
  // then, rather than run with none.
  CheckScreen(primaryScreen() != nullptr);
  CheckScale(primaryScreen()->devicePixelRatio());
  setApplicationName(title);
  setDesktopFileName(title);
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

void TApplication::SetIcon(const QImage& icon) {
  setWindowIcon(QIcon(QPixmap::fromImage(icon)));
}

void TApplication::SetHintHidePause(int ms) {
  THint::SetHidePause(ms);
}
void TApplication::SetHintColor(const QColor& color) {
  THint::SetColor(color);
}

int TApplication::Run() {
  if (!forms_.empty()) {
    QWidget& main = *forms_.front();
    main.setWindowIconText(title);  // what task bars that show icon names show
    main.show();
    TX11::SetIconName(*main.windowHandle(), title);
  }
  Running();
  return exec();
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
    QEvent cancel(TGuard::CancelModeEvent());
    QCoreApplication::sendEvent(pressed_, &cancel);
  }
  pressed_ = nullptr;
  // 2., 3. The box, modal to the whole application; 4. back to the loop.
  TErrorBox::Show(Title(), TErrorBox::MessageOf(error));
}
