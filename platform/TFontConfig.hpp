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

#include <QByteArray>
#include <QStringList>

namespace TFontConfig {

// Offers only these families. Where the user has chosen a configuration,
// where none of the families is installed, or where fontconfig cannot make
// the configuration, fontconfig's usual one loads instead, as for any
// program: slower to start, the same window.
void OfferOnly(const QStringList& families);

// fontconfig reads every file of the configuration the user names
// (FONTCONFIG_FILE, FONTCONFIG_PATH) and every file it includes, to its
// end: the first of them that is no regular, readable file of a
// configuration's size (not /dev/zero, not a FIFO), or the name of one too
// many. Empty where there is none.
//   FONTCONFIG_FILE=/etc/fonts/fonts.conf          -> ""
//   FONTCONFIG_FILE=a.conf including /dev/zero     -> "/dev/zero"
//   FONTCONFIG_FILE=/nonexistent                   -> "/nonexistent"
QByteArray UnreadablePart();

}  // namespace TFontConfig
