// How the process ends on a signal. SIGTERM, SIGINT and SIGHUP (log-off,
// shutdown, Ctrl+C, a closed terminal) end the program as closing its window
// does: the handler writes a byte to a socket, and the event loop closes
// every window and stops. Where the loop does not get to it within half a
// second (it is blocked, or not running yet), a watcher thread ends the
// process at once, with exit code 0. Every other signal that ends a process
// ends it as usual, after the program's own folder is removed; so does a
// crash, one from a stack that ran out included: the handler has a stack of
// its own. What ending means is the application's.
#pragma once

#include <functional>
#include <string>

class QObject;

namespace TTerminationSignals {

// Takes the signals from now on; before anything else of the program's
// start, so that none comes unseen. First the standard streams that are
// closed are opened onto /dev/null. Returns what failed, empty where the
// signals are taken; the start cannot keep its promise then.
std::string Install();

// The event loop answers the termination signals from now on, with `end`;
// the notifier belongs to `owner`.
void Watch(QObject* owner, std::function<void()> end);

// Makes an empty folder of the program's own in `parent`, named `prefix`
// and six random characters, removed however the process ends but by
// SIGKILL (one at a time): its path, empty where it cannot be made.
std::string MakeFolder(const std::string& parent, const std::string& prefix);
// Removes it now, if it is there.
void RemoveFolder();

// Until the window shows, a crash that comes from a display gone away, or
// from a stack too small for the start, ends the start with one line and
// exit code 1: the program's name, the display's socket ("" for none
// known).
void DuringStartUp(const std::string& program, const std::string& displaySocket);
void StartUpOver();

}  // namespace TTerminationSignals
