// What a color name comes to on the screen: the two fixed ones plain RGB; the
// system ones looked up in the application palette each time they are
// resolved, so a change of the desktop theme shows at the next paint.
#pragma once

#include <QColor>

#include "TColor.hpp"

QColor ColorToRGB(TColor color);
