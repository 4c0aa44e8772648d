#include "toolkit/TForm.hpp"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include "toolkit/TColor.hpp"
#include "toolkit/TGuard.hpp"
#include "toolkit/TX11.hpp"

namespace {

// The face the controls stand on, in the button face colour.
class Face : public QWidget {
 public:
  Face() { setFocusPolicy(Qt::NoFocus); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), ColorToRGB(TColor::clBtnFace));
  }
};

// Whether a frame's margins can be those of a frame around the window. Qt
// takes them from the window system, where any client can write them, and
// works them out wrongly while the window manager is still framing the
// window (the frame's size not yet known gives margins of minus the window).
bool FitsAround(const QMargins& frame, TBounds outer) {
  const long long across = static_cast<long long>(frame.left()) + frame.right();
  const long long down = static_cast<long long>(frame.top()) + frame.bottom();
  return frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0 &&
         across < outer.Width && down < outer.Height;
}

}  // namespace

TForm::TForm() {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  viewport()->setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(true);
  setWidget(new Face);
}

void TForm::SetIcon(const QImage& icon) {
  setWindowIcon(QIcon(QPixmap::fromImage(icon)));
}

void TForm::SetFont(const TFont& font) {
  // The form's font is the application's too: its tool-tip and error box
  // share the face, and no second face is loaded (Qt lays a text field out
  // in the application's font before the field's own font reaches it).
  QApplication::setFont(font.ToQFont());
  Client()->setFont(font.ToQFont());
  QPalette p = Client()->palette();
  const QColor color = ColorToRGB(font.Color);
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(role, color);
  Client()->setPalette(p);
}

void TForm::SetBounds(TBounds outer) {
  outer_ = outer;
  outerPending_ = placePending_ = true;
  // A top-level window's position is its frame's, in scaled units: the
  // nearest there is, until the window system takes the exact one.
  const qreal ratio = screen() ? screen()->devicePixelRatio() : 1;  // none while screens change
  move(qRound(outer.Left / ratio), qRound(outer.Top / ratio));
  resize(outer.Width, outer.Height);
}

void TForm::DoCreate() {
  TGuard::Fire(OnCreate, this);
}

void TForm::showEvent(QShowEvent* event) {
  // Scroll bars appear while the client area is smaller than the controls.
  const QRect extent = Client()->childrenRect();
  Client()->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
  if (activeControl_ && !focusWidget()) activeControl_->setFocus(Qt::OtherFocusReason);
  QScrollArea::showEvent(event);
  FitOuterSize();
}

bool TForm::event(QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Expose) FitOuterSize();
  if (type == QEvent::WindowActivate && activeControl_ && !focusWidget())
    activeControl_->setFocus(Qt::ActiveWindowFocusReason);
  return QScrollArea::event(event);
}

void TForm::FitOuterSize() {
  QWindow* window = windowHandle();
  if (!window) return;
  // The frame is known only once the window manager has framed the window;
  // until then (and without a window manager) the client area has the size.
  const QMargins frame = window->frameMargins();
  if (outerPending_ && !frame.isNull() && FitsAround(frame, outer_)) {
    outerPending_ = false;
    resize(outer_.Width - frame.left() - frame.right(),
           outer_.Height - frame.top() - frame.bottom());
    placePending_ = true;  // a resize may send Qt's rounded place again
  }
  if (placePending_ && isVisible()) {
    placePending_ = false;
    TX11::PlaceFrame(*window, {outer_.Left, outer_.Top});
  }
}

void TForm::keyPressEvent(QKeyEvent* event) {
  // Keys the controls leave alone do not scroll the window.
  event->ignore();
}
