#include "TTerminationSignals.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>

namespace {

// Everything a handler reads is set before the signals come and is plain
// memory: a handler may call only async-signal-safe functions.
int gLoopSocket[2] = {-1, -1};              // handler -> event loop
int gWatcherPipe[2] = {-1, -1};             // handler -> watcher thread
std::atomic<const char*> gFolder{nullptr};  // the folder to remove
static_assert(std::atomic<const char*>::is_always_lock_free);
std::atomic<bool> gStartingUp{false};
std::array<char, 256> gStartUpLine{};  // "PROGRAM: cannot start: the display closed\n"
std::array<char, sizeof(sockaddr_un::sun_path) - 1> gDisplay{};  // its socket's path, "" for none

constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};
// Those whose default ends the process, but SIGPIPE, which the program ignores.
constexpr int kFatalSignals[] = {SIGQUIT, SIGILL,    SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,
                                 SIGUSR1, SIGSEGV,   SIGUSR2, SIGALRM, SIGSTKFLT, SIGXCPU,
                                 SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,    SIGSYS};
struct sigaction gPrevious[NSIG] = {};

// How long the event loop has to end the program before the watcher does.
constexpr int kLoopGraceMs = 500;

void WriteByte(int fd) {
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(fd, &byte, 1);  // a full socket has enough
}

void OnTerminationSignal(int) {
  const int saved = errno;
  WriteByte(gLoopSocket[0]);
  WriteByte(gWatcherPipe[1]);
  errno = saved;
}

// Whether the display's server takes a connection at its socket's path, or
// at the same name in the abstract namespace, which starts with a 0 byte.
bool Connects(bool abstract) {
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  const std::size_t length = std::strlen(gDisplay.data()) + (abstract ? 1 : 0);
  std::memcpy(address.sun_path + (abstract ? 1 : 0), gDisplay.data(), std::strlen(gDisplay.data()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return true;
  const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + length);
  const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), size) == 0;
  ::close(fd);
  return connected;
}

bool DisplayGone() {
  return gDisplay[0] != '\0' && !Connects(true) && !Connects(false);
}

void OnFatalSignal(int signal, siginfo_t* info, void*) {
  TTerminationSignals::RemoveFolder();
  // Qt's start reads replies it never checks: a display that dies under it
  // crashes it. That is a start that failed, not a fault of the program.
  if (gStartingUp && DisplayGone()) {
    [[maybe_unused]] const auto written =
        ::write(STDERR_FILENO, gStartUpLine.data(), std::strlen(gStartUpLine.data()));
    ::_exit(1);
  }
  // The signal's own way, or the handler that was there before (a
  // sanitizer's): a signal sent is raised again, a fault is met again where
  // it is, on return.
  ::sigaction(signal, &gPrevious[signal], nullptr);
  if (info->si_code <= 0) ::raise(signal);
}

// Ends the process where the loop does not, a while after the first signal.
void Watcher() {
  char byte;
  while (::read(gWatcherPipe[0], &byte, 1) < 0 && errno == EINTR) {
  }
  ::poll(nullptr, 0, kLoopGraceMs);
  TTerminationSignals::RemoveFolder();
  ::_exit(0);
}

// A signal that the program was started ignoring (SIGHUP under nohup) stays
// ignored; so do SIGQUIT and SIGINT where a shell starts a program in the
// background, but SIGINT ends the program however it was started.
void Take(int signal, const struct sigaction& action, bool keepIgnored) {
  ::sigaction(signal, &action, &gPrevious[signal]);
  if (keepIgnored && gPrevious[signal].sa_handler == SIG_IGN)
    ::sigaction(signal, &gPrevious[signal], nullptr);
}

void Handle(int signal) {
  struct sigaction action = {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  Take(signal, action, signal != SIGINT);
}

void HandleFatal(int signal) {
  struct sigaction action = {};
  action.sa_sigaction = OnFatalSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO | SA_NODEFER;
  Take(signal, action, true);
}

template <std::size_t N>
void CopyInto(std::array<char, N>& buffer, const std::string& text) {
  const std::size_t length = std::min(text.size(), N - 1);
  std::memcpy(buffer.data(), text.data(), length);
  buffer[length] = '\0';
}

}  // namespace

namespace TTerminationSignals {

std::string Install() {
  static bool taken = false;
  static std::string problem;  // the first call's, told to every later one
  if (taken || !problem.empty()) return problem;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gLoopSocket) != 0)
    return problem = std::string("socketpair: ") + std::strerror(errno);
  if (::pipe2(gWatcherPipe, O_CLOEXEC) != 0 || ::fcntl(gWatcherPipe[1], F_SETFL, O_NONBLOCK) != 0)
    return problem = std::string("pipe: ") + std::strerror(errno);
  try {
    std::thread(Watcher).detach();
  } catch (const std::system_error& error) {
    return problem = std::string("thread: ") + error.what();
  }
  for (const int signal : kTerminationSignals) Handle(signal);
  for (const int signal : kFatalSignals) HandleFatal(signal);
  taken = true;
  return {};
}

void Watch(QObject* owner, std::function<void()> end) {
  Install();
  if (gLoopSocket[1] < 0) return;
  auto* notifier = new QSocketNotifier(gLoopSocket[1], QSocketNotifier::Read, owner);
  QObject::connect(notifier, &QSocketNotifier::activated, owner, [end = std::move(end)] {
    char bytes[64];
    while (::read(gLoopSocket[1], bytes, sizeof bytes) > 0) {
    }
    end();
  });
}

void RemoveAtEnd(const std::string& folder) {
  // A handler, on any thread, sees the old path or the new one, never half
  // of one.
  static std::string path;
  gFolder = nullptr;
  path = folder;
  gFolder = path.empty() ? nullptr : path.c_str();
}

void RemoveFolder() {
  if (const char* folder = gFolder.load()) ::rmdir(folder);
}

void DuringStartUp(const std::string& program, const std::string& displaySocket) {
  CopyInto(gStartUpLine, program + ": cannot start: the display closed\n");
  CopyInto(gDisplay, displaySocket);
  gStartingUp = true;
}

void StartUpOver() {
  gStartingUp = false;
}

}  // namespace TTerminationSignals

namespace {

// As soon as the program's own code runs, before main: a signal that comes
// earlier, while the system loads the libraries, ends the process as usual,
// with nothing of the program's to leave.
[[maybe_unused]] const bool gInstalled = (TTerminationSignals::Install(), true);

}  // namespace
