#include "TBusAddress.hpp"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QByteArrayList>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <optional>

namespace {

constexpr std::chrono::milliseconds kPatience{300};

// One entry's socket, where it is a unix one by path or abstract name.
std::optional<std::string> SocketOfEntry(const QByteArray& entry) {
  const qsizetype colon = entry.indexOf(':');
  if (colon < 0 || entry.left(colon) != "unix") return std::nullopt;
  for (const QByteArray& pair : entry.mid(colon + 1).split(',')) {
    const qsizetype equals = pair.indexOf('=');
    if (equals < 0) continue;
    const QByteArray key = pair.left(equals);
    const QByteArray value = QByteArray::fromPercentEncoding(pair.mid(equals + 1));
    if (value.isEmpty() || value.contains('\0')) continue;
    if (key == "path") return value.toStdString();
    if (key == "abstract") return std::string(1, '\0') + value.toStdString();
  }
  return std::nullopt;
}

class TFd {
 public:
  explicit TFd(int fd) : fd_(fd) {}
  ~TFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Waits until `fd` is ready for `events` or the time is up.
bool Ready(int fd, short events, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd entry = {fd, events, 0};
    const int ready = ::poll(&entry, 1, static_cast<int>(left.count()));
    if (ready > 0) return (entry.revents & events) != 0;
    if (ready < 0 && errno != EINTR) return false;
  }
}

// The first line a D-Bus client sends: a 0 byte, then EXTERNAL
// authentication as this user, whose number goes as hex digits of its text.
std::string AuthenticationLine() {
  const std::string uid = std::to_string(::getuid());
  static const char kHex[] = "0123456789abcdef";
  std::string line(1, '\0');
  line += "AUTH EXTERNAL ";
  for (const unsigned char c : uid) {
    line += kHex[c >> 4];
    line += kHex[c & 15];
  }
  return line + "\r\n";
}

}  // namespace

namespace TBusAddress {

std::vector<std::string> LocalSockets(const QByteArray& address) {
  std::vector<std::string> sockets;
  for (const QByteArray& entry : address.split(';'))
    if (auto socket = SocketOfEntry(entry)) sockets.push_back(std::move(*socket));
  return sockets;
}

QByteArray AddressOf(const std::string& socket) {
  const bool abstract = !socket.empty() && socket[0] == '\0';
  const QByteArray name = QByteArray::fromStdString(abstract ? socket.substr(1) : socket);
  return (abstract ? "unix:abstract=" : "unix:path=") + name.toPercentEncoding("/.-_*");
}

bool Answers(const std::string& socket, std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  sockaddr_un address = {};
  if (socket.empty() || socket.size() >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, socket.data(), socket.size());
  const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + socket.size() +
                                           (socket[0] == '\0' ? 0 : 1));
  const TFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (fd.get() < 0) return false;
  if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), size) != 0 &&
      !((errno == EINPROGRESS || errno == EAGAIN) && Ready(fd.get(), POLLOUT, deadline)))
    return false;
  const std::string line = AuthenticationLine();
  if (::send(fd.get(), line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size()))
    return false;
  std::string reply;
  char buffer[256];
  while (reply.find("\r\n") == std::string::npos && reply.size() < 1024) {
    if (!Ready(fd.get(), POLLIN, deadline)) return false;
    const ssize_t got = ::recv(fd.get(), buffer, sizeof buffer, 0);
    if (got <= 0) return false;
    reply.append(buffer, static_cast<std::size_t>(got));
  }
  return reply.rfind("OK ", 0) == 0;
}

QByteArray AnsweringAddress(const QByteArray& address) {
  for (const std::string& socket : LocalSockets(address))
    if (Answers(socket, kPatience)) return AddressOf(socket);
  return {};
}

}  // namespace TBusAddress
