#include "TForm.hpp"

#include <qpa/qplatformwindow.h>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>
#include <optional>

#include "QtConvert.hpp"
#include "TColorRGB.hpp"
#include "TFont.hpp"
#include "TGuard.hpp"
#include "TOuterBounds.hpp"
#include "TX11.hpp"

namespace {

// The face the controls stand on, in the button face color.
class Face : public QWidget {
 public:
  Face() { setFocusPolicy(Qt::NoFocus); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), ColorToRGB(TColor::clBtnFace));
  }
};

}  // namespace

TForm::TForm() {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  viewport()->setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(true);
  setWidget(new Face);
}

TForm::TForm(const formlayout::TFormLayout& layout) : TForm() {
  layout_ = layout;
  formbuild::Build(*this, [this](const formlayout::TControlLine& line, TControl* control) {
    control->Widget()->setObjectName(ToQString(line.Name));
    controls_[line.Name] = control;
  });
}

TControl* TForm::ControlNamed(std::string_view name) const {
  return formbuild::Named(controls_, name);
}

std::string TForm::Caption() const {
  return ToString(windowTitle());
}

void TForm::SetCaption(const std::string& caption) {
  setWindowTitle(ToQString(caption));
}

void TForm::SetIcon(const TBitmap& icon) {
  setWindowIcon(QIcon(QPixmap::fromImage(ToQImage(icon))));
}

void TForm::SetFont(const TFont& font) {
  // The form's font is the application's too: its tool-tip and error box
  // share the face, and no second face is loaded (Qt lays a text field out
  // in the application's font before the field's own font reaches it).
  QApplication::setFont(font.ToQFont());
  font.ApplyTo(*Client());
}

void TForm::SetBounds(TBounds outer) {
  outer_ = outer;
  placePending_ = true;
  Place({});  // without a frame until the window manager tells it
}

void TForm::Place(QMargins frame) {
  // North-west gravity (Qt's for a window moved with its frame): the window
  // asks for its frame's corner, and every window manager puts the frame
  // there, also one that tells nothing of it beforehand.
  const double scale = devicePixelRatio();
  const QRect device({outer_.Left, outer_.Top}, TOuterBounds::ClientSize(outer_, frame, scale));
  const QRect scaled = TOuterBounds::Unscaled(device, scale);
  resize(scaled.size());
  move(scaled.topLeft());
  asked_ = device;
  own_ = scaled.size();
}

void TForm::SetActiveControl(TControl* control) {
  activeControl_ = control ? control->Widget() : nullptr;
}

void TForm::SetTabOrder(std::initializer_list<TControl*> controls) {
  SetTabOrder(std::vector<TControl*>(controls));
}

void TForm::SetTabOrder(const std::vector<TControl*>& controls) {
  QWidget* previous = nullptr;
  for (TControl* control : controls) {
    if (previous) setTabOrder(previous, control->Widget());
    previous = control->Widget();
  }
}

void TForm::PlaceInsideDecoration() {
  Place(TOuterBounds::DeviceFrame(outer_, windowHandle()->frameMargins(), devicePixelRatio()));
}

void TForm::DoCreate() {
  TGuard::Fire(OnCreate, this);
}

void TForm::setVisible(bool visible) {
  if (!visible || !placePending_) return QScrollArea::setVisible(visible);
  MakeInItsPlace();
  // Scaled, Qt asks the window manager to size the window in steps of its
  // scaled unit rounded to device pixels, which snaps the exact size to a
  // neighbour. The steps are dropped before the window manager reads them.
  const TX11::ServerHold hold;
  QScrollArea::setVisible(true);
  TX11::DropSizeSteps(*windowHandle());
  // Wayland's decoration, Qt's own, comes with the show, before the
  // first frame is drawn.
  if (!TX11::Runs()) PlaceInsideDecoration();
}

void TForm::MakeInItsPlace() {
  placePending_ = false;
  const std::optional<QMargins> frame = TX11::ExpectedFrame();
  if (frame) Place(*frame);
  create();
  // Elsewhere than on X11 the platform knows its frame once the window
  // exists: it draws it itself (Wayland), or it has a fixed one.
  if (!frame) PlaceInsideDecoration();
  setMaximumSize(Largest());
  windowHandle()->installEventFilter(this);
  // At a fractional scale Qt's units reach only some device pixels: the
  // exact rectangle is given to the native window itself before it is
  // mapped, so that the size hints the window manager reads say it too.
  QPlatformWindow* native = windowHandle()->handle();
  if (TX11::Runs() && native->geometry() != asked_) {
    // Past the window manager: some (Weston's) take a request before the
    // map for a move to a place of their own.
    const TX11::WindowManagerBypass bypass(*windowHandle());
    native->setGeometry(asked_);
  }
  // Qt's size steps reach the window manager with the map, and one that
  // reads them before they are dropped (a compositor's, on XWayland, which
  // the server hold does not keep waiting) snaps the size to them: the
  // steps start where they meet it.
  if (TX11::Runs())
    windowHandle()->setBaseSize(TOuterBounds::StepBase(asked_.size(), devicePixelRatio()));
}

void TForm::showEvent(QShowEvent* event) {
  // Scroll bars appear while the client area is smaller than the controls.
  const QRect extent = Client()->childrenRect();
  Client()->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
  if (activeControl_ && !focusWidget()) activeControl_->setFocus(Qt::OtherFocusReason);
  QScrollArea::showEvent(event);
}

QSize TForm::Largest() const {
  const QScreen* screen = windowHandle() ? windowHandle()->screen() : nullptr;
  return screen ? screen->virtualSize().expandedTo(own_) : own_;
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
  // The window's backing store is as large as the controls' client area,
  // four bytes a pixel: 32767 x 32767 would be 4 GiB.
  if (watched == windowHandle() && event->type() == QEvent::Resize) {
    const QSize size = static_cast<QResizeEvent*>(event)->size();
    const QSize largest = Largest();
    if (size.width() > largest.width() || size.height() > largest.height()) return true;
  }
  return QScrollArea::eventFilter(watched, event);
}

bool TForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && activeControl_ && !focusWidget())
    activeControl_->setFocus(Qt::ActiveWindowFocusReason);
  return QScrollArea::event(event);
}

void TForm::keyPressEvent(QKeyEvent* event) {
  // Keys the controls leave alone do not scroll the window.
  event->ignore();
}
