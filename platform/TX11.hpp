// What the window needs of X11 that Qt's public interface does not give:
// the frame the window manager will put around a window, known before the
// window is mapped, the icon name older task bars read, and the clipboard
// handed to a clipboard manager in a bounded time. Elsewhere than on X11
// each call does nothing.
// When to ask, and what size to make the window of the answer, is the
// form's (TForm).
#pragma once

#include <QMargins>
#include <QRect>
#include <QString>
#include <chrono>
#include <optional>

class QWindow;

namespace TX11 {

// The frame's extents, in device pixels, that the window manager says it
// will give a normal window: asked before the map
// (_NET_REQUEST_FRAME_EXTENTS), or, where it does not answer, told on a
// window of the same kind that it frames as an icon, out of sight. None
// without a window manager, and none where it tells nothing or nonsense;
// nothing at all where the window system is not X11.
std::optional<QMargins> ExpectedFrame();

// Whether the window system is X11.
bool Runs();

// Keeps every other client waiting, the window manager included, while it
// lives.
class ServerHold {
 public:
  ServerHold();
  ~ServerHold();
  ServerHold(const ServerHold&) = delete;
  ServerHold& operator=(const ServerHold&) = delete;
};

// While it lives, the unmapped window's requests reach the server without
// the window manager (override-redirect).
class WindowManagerBypass {
 public:
  explicit WindowManagerBypass(const QWindow& window);
  ~WindowManagerBypass();
  WindowManagerBypass(const WindowManagerBypass&) = delete;
  WindowManagerBypass& operator=(const WindowManagerBypass&) = delete;

 private:
  const QWindow& window_;
};

// Removes the size steps and base size from the window's WM_NORMAL_HINTS:
// the window takes any size in device pixels.
void DropSizeSteps(const QWindow& window);

// WM_ICON_NAME, beside the _NET_WM_ICON_NAME that Qt writes.
void SetIconName(const QWindow& window, const QString& name);

// As the program ends: what it copied is offered to the clipboard manager,
// where one runs, which has `patience` to save it; then the program gives
// up its selections. (Qt's own offer, as the application object goes,
// waits up to 5 s for a manager that does not answer.)
void HandClipboardToManager(std::chrono::milliseconds patience);

}  // namespace TX11
