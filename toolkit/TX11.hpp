// What the window needs of X11 that Qt's public interface does not give:
// placing a window's frame in device pixels (Qt places it in scaled units,
// which at 150 % cannot reach every pixel), and the icon name older task
// bars read. Elsewhere than on X11 each call does nothing.
#pragma once

#include <QPoint>
#include <QString>

class QWindow;

namespace TX11 {

// Asks for the window's outer top-left corner, frame included, at `place`
// in the screen's device pixels. The window must exist on the server.
void PlaceFrame(const QWindow& window, QPoint place);

// WM_ICON_NAME, beside the _NET_WM_ICON_NAME that Qt writes.
void SetIconName(const QWindow& window, const QString& name);

}  // namespace TX11
