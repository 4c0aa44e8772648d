/*
 * Turns a signal into an ordinary event-loop callback, because a signal handler may make only
 * async-signal-safe calls, which write() is and Qt's window calls are not.
 */
#include "toolkit/TTerminationSignals.hpp"

#include <sys/socket.h>
#include <unistd.h>
#include <QApplication>
#include <QSocketNotifier>
#include <csignal>

namespace {

// The handler writes to end 0 and the notifier reads from end 1.
int gSignalPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(gSignalPipe[0], &byte, 1);
}

}  // namespace

namespace TTerminationSignals {

void Watch(QObject* owner) {
  // Without the pair no handler is installed, so the signals keep their current disposition.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gSignalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(gSignalPipe[1], QSocketNotifier::Read, owner);
  QObject::connect(notifier, &QSocketNotifier::activated, owner, [] {
    char byte;
    // Unread, the byte would keep the socket readable and the notifier firing.
    [[maybe_unused]] const auto read = ::read(gSignalPipe[1], &byte, 1);
    QApplication::closeAllWindows();
    QApplication::quit();
  });
  // Handlers go in last, once the socket pair they write to exists.
  struct sigaction action = {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

}  // namespace TTerminationSignals
