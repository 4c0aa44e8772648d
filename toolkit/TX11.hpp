// What the window needs of X11 that Qt's public interface does not give:
// the frame the window manager will put around a window, known before the
// window is mapped; a window's geometry in device pixels (Qt's is in scaled
// units, which at 150 % cannot reach every pixel); and the icon name older
// task bars read. Elsewhere than on X11 each call does nothing.
#pragma once

#include <QMargins>
#include <QRect>
#include <QString>
#include <optional>

class QWindow;

namespace TX11 {

// The frame's extents, in device pixels, that the window manager says it
// will give a normal window (_NET_REQUEST_FRAME_EXTENTS): none without a
// window manager, and none where it does not answer or answers nonsense;
// nothing at all where the window system is not X11.
std::optional<QMargins> ExpectedFrame();

// The window's client area on the screen, in device pixels, as the server
// has it; an empty rectangle where there is no X11 window.
QRect Geometry(const QWindow& window);
// Asks for the window's client area at `client`, in device pixels.
void SetGeometry(const QWindow& window, QRect client);

// WM_ICON_NAME, beside the _NET_WM_ICON_NAME that Qt writes.
void SetIconName(const QWindow& window, const QString& name);

}  // namespace TX11
