// The program's own font configuration, made current before Qt starts. A
// desktop may have thousands of faces, and Qt registers each at start-up,
// although the window uses one or two. This configuration offers only the
// faces asked for, from the system's font folders and through the system's
// font cache, which it reads and never writes (where it is stale too), and keeps the system's
// rendering settings (antialiasing, hinting, sub-pixel order and filter).
// Where FONTCONFIG_FILE or FONTCONFIG_PATH is set, the user has chosen a
// configuration, and that one stays.
// Which faces the windows use is theirs (TFont).
#pragma once

#include <QStringList>

namespace TFontConfig {

// Offers only these families. Where the user has chosen a configuration,
// where none of the families is installed, or where fontconfig cannot make
// the configuration, fontconfig's usual one loads instead, as for any
// program: slower to start, the same window.
void OfferOnly(const QStringList& families);

}  // namespace TFontConfig
