// The bus Qt's accessibility bridge is to use, found before Qt starts. Qt
// looks for it itself where AT_SPI_BUS_ADDRESS names none: it asks the
// session bus's launcher (org.a11y.Bus.GetAddress) and reads the X root
// window's AT_SPI_BUS, which any program may write, and connects with
// libdbus, which runs a unixexec: address's command, launches a bus for
// autolaunch: and waits 25 s for one that does not answer. Here the bus is
// looked for where Qt looks, in its order, once, and only a local socket
// whose bus answers is taken (TBusAddress): the environment's
// AT_SPI_BUS_ADDRESS, else the launcher's answer on the session bus, else
// the root window's property.
// Handing the answer to Qt, and keeping Qt from looking itself, is the
// start-up's (TStartUp).
#pragma once

#include <QByteArray>

namespace TAccessibilityBus {

// The accessibility bus's address, one socket's, or empty where none
// answers. `sessionBus` is the session bus's address, one socket's, or
// empty; `display` whether an X display is to be asked.
QByteArray Find(const QByteArray& sessionBus, bool display);

}  // namespace TAccessibilityBus
