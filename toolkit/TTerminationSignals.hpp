// SIGTERM, SIGINT and SIGHUP (log-off, shutdown, Ctrl+C, a closed terminal)
// end the program as closing its window does: the event loop closes every
// window and stops. The signal handler only writes a byte to a socket; the
// loop reads it. What ending means is the application's.
#pragma once

class QObject;

namespace TTerminationSignals {

// Watches the signals from now on; the notifier belongs to `owner`.
void Watch(QObject* owner);

}  // namespace TTerminationSignals
