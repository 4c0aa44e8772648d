// The bus Qt's accessibility bridge is to use, found before Qt starts. Qt
// looks for it itself where AT_SPI_BUS_ADDRESS names none: it asks the
// session bus's launcher (org.a11y.Bus.GetAddress) and reads the X root
// window's AT_SPI_BUS, which any program may write, and connects with
// libdbus, which runs a unixexec: address's command, launches a bus for
// autolaunch: and waits 25 s for one that does not answer. Here the bus is
// looked for where Qt looks, in its order, once, and only a local socket
// whose bus answers is taken (TBusAddress): the environment's
// AT_SPI_BUS_ADDRESS, else the launcher's answer on the session bus, before
// Qt starts; else the root window's property, once Qt runs (read through
// Qt's own connection to the display) and before its bridge is made.
// Handing the answer to Qt, and keeping Qt from looking itself, is the
// start-up's (TStartUp) and the bridge's guard's (TAtSpiGuard).
#pragma once

#include <QByteArray>

namespace TAccessibilityBus {

// The accessibility bus's address, one socket's, or empty where none
// answers: the environment's, else the launcher's on `sessionBus` (one
// socket's address, or empty for none).
QByteArray Find(const QByteArray& sessionBus);

// The bus the X root window's AT_SPI_BUS names, where it answers; empty
// elsewhere than on X11, or where none does. Once Qt runs.
QByteArray FromRootWindow();

}  // namespace TAccessibilityBus
