#include "TBusAddress.hpp"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QByteArrayList>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// Granted to each socket anew, not to the whole list: three silent ones take about 900 ms.
constexpr std::chrono::milliseconds kPatience{300};

// One entry's socket, where it is a unix one by path or abstract name.
std::optional<std::string> SocketOfEntry(const QByteArray& entry) {
  const qsizetype colon = entry.indexOf(':');
  if (colon < 0 || entry.left(colon) != "unix") return std::nullopt;
  for (const QByteArray& pair : entry.mid(colon + 1).split(',')) {
    const qsizetype equals = pair.indexOf('=');
    if (equals < 0) continue;
    const QByteArray key = pair.left(equals);
    // Decoded only after the splits, so an escaped comma (%2C) stays part of the value.
    const QByteArray value = QByteArray::fromPercentEncoding(pair.mid(equals + 1));
    // A 0 byte inside would cut a path short or pass for the abstract mark.
    if (value.isEmpty() || value.contains('\0')) continue;
    if (key == "path") return value.toStdString();
    if (key == "abstract") return std::string(1, '\0') + value.toStdString();
  }
  return std::nullopt;
}

// Closes the descriptor on every return path; a copy would close the same number twice.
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
    // Computed afresh each round, so a wait interrupted by a signal does not start the full time
    // again.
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
  // User 1000 is sent as 31303030.
  for (const unsigned char c : uid) {
    line += kHex[c >> 4];
    line += kHex[c & 15];
  }
  return line + "\r\n";
}

// D-Bus's wire format (its message protocol), as much of it as a call
// without arguments and a reply of one string need.
constexpr char kMethodCall = 1, kMethodReturn = 2, kError = 3;
constexpr char kNoAutoStart = 2;  // a flag: the bus starts no program for the call
constexpr char kPath = 1, kInterface = 2, kMember = 3, kReplySerial = 5, kDestination = 6,
               kSignature = 8;
constexpr std::size_t kLargestReply = 1 << 16;

void Align(std::string& message, std::size_t boundary) {
  message.resize((message.size() + boundary - 1) / boundary * boundary, '\0');
}

void PutUint32(std::string& message, std::uint32_t value) {
  Align(message, 4);
  message.append(reinterpret_cast<const char*>(&value),
                 4);  // in this machine's order, as 'l'/'B' says
}

// A header field whose value is a string or an object path.
void PutField(std::string& message, char code, char type, const std::string& value) {
  Align(message, 8);
  message += code;
  message += '\1';
  message += type;
  message += '\0';
  PutUint32(message, static_cast<std::uint32_t>(value.size()));
  message += value;
  message += '\0';
}

// A method call without arguments.
std::string MethodCall(std::uint32_t serial, const TBusAddress::TCallee& callee) {
  std::string message;
  message += std::endian::native == std::endian::little ? 'l' : 'B';
  message += kMethodCall;
  message += kNoAutoStart;
  message += '\1';
  PutUint32(message, 0);  // no body
  PutUint32(message, serial);
  PutUint32(message, 0);  // the fields' length, set below
  const std::size_t fields = message.size();
  PutField(message, kPath, 'o', callee.path);
  PutField(message, kInterface, 's', callee.interface);
  PutField(message, kMember, 's', callee.member);
  PutField(message, kDestination, 's', callee.destination);
  const auto length = static_cast<std::uint32_t>(message.size() - fields);
  std::memcpy(message.data() + 12, &length, 4);
  Align(message, 8);
  return message;
}

// A message read from the bus: its type, the serial it answers, and the
// string its body begins with, where its signature says so.
struct TReply {
  char type = 0;
  std::uint32_t replySerial = 0;
  std::optional<std::string> text;
};

// Reads a received message's numbers in the sender's byte order.
class TReader {
 public:
  TReader(const std::string& bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}
  bool Fits(std::size_t at, std::size_t size) const {
    return at <= bytes_.size() && size <= bytes_.size() - at;
  }
  std::uint32_t Uint32(std::size_t at) const {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes_.data() + at, 4);
    return swapped_ ? __builtin_bswap32(value) : value;
  }
  // A string at `at` (aligned to 4), or none where it does not fit.
  std::optional<std::string> String(std::size_t& at) const {
    at = (at + 3) / 4 * 4;
    if (!Fits(at, 4)) return std::nullopt;
    const std::uint32_t size = Uint32(at);
    if (!Fits(at + 4, std::size_t{size} + 1)) return std::nullopt;
    std::string text = bytes_.substr(at + 4, size);
    at += 4 + std::size_t{size} + 1;
    return text;
  }

 private:
  const std::string& bytes_;
  bool swapped_;
};

std::optional<TReply> ParseMessage(const std::string& bytes, std::size_t fieldsLength) {
  const bool swapped = (bytes[0] == 'l') != (std::endian::native == std::endian::little);
  const TReader reader(bytes, swapped);
  TReply reply;
  reply.type = bytes[1];
  std::string signature;
  const std::size_t end = 16 + fieldsLength;
  for (std::size_t at = 16; at + 4 <= end;) {
    at = (at + 7) / 8 * 8;
    if (at + 4 > end) break;
    const char code = bytes[at];
    const std::size_t typeLength = static_cast<unsigned char>(bytes[at + 1]);
    if (!reader.Fits(at + 2, typeLength + 1)) return std::nullopt;
    const std::string type = bytes.substr(at + 2, typeLength);
    at += 2 + typeLength + 1;
    if (type == "u") {
      at = (at + 3) / 4 * 4;
      if (!reader.Fits(at, 4)) return std::nullopt;
      if (code == kReplySerial) reply.replySerial = reader.Uint32(at);
      at += 4;
    } else if (type == "g") {
      if (!reader.Fits(at, 1)) return std::nullopt;
      const std::size_t size = static_cast<unsigned char>(bytes[at]);
      if (!reader.Fits(at + 1, size + 1)) return std::nullopt;
      if (code == kSignature) signature = bytes.substr(at + 1, size);
      at += 1 + size + 1;
    } else if (type == "s" || type == "o") {
      if (!reader.String(at)) return std::nullopt;
    } else {
      return std::nullopt;  // no header field has another type
    }
  }
  std::size_t body = (end + 7) / 8 * 8;
  if (!signature.empty() && signature[0] == 's') reply.text = reader.String(body);
  return reply;
}

// A connection of this user's to a bus, authenticated and with the bus's
// Hello answered, all before the deadline; or none.
class TBusConnection {
 public:
  static std::optional<TBusConnection> Open(const std::string& socket,
                                            std::chrono::steady_clock::time_point deadline);

  // The reply to a call without arguments, before the deadline.
  std::optional<TReply> Call(const TBusAddress::TCallee& callee) {
    const std::uint32_t serial = ++serial_;
    const std::string message = MethodCall(serial, callee);
    if (!Send(message)) return std::nullopt;
    for (;;) {
      auto reply = Receive();
      if (!reply) return std::nullopt;
      if ((reply->type == kMethodReturn || reply->type == kError) && reply->replySerial == serial)
        return reply;
    }
  }

 private:
  TBusConnection(int fd, std::chrono::steady_clock::time_point deadline)
      : fd_(std::make_unique<TFd>(fd)), deadline_(deadline) {}

  bool Send(const std::string& bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
      if (!Ready(fd_->get(), POLLOUT, deadline_)) return false;
      const ssize_t put =
          ::send(fd_->get(), bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (put < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      if (put <= 0) return false;
      sent += static_cast<std::size_t>(put);
    }
    return true;
  }

  // Reads until `buffer_` holds `size` bytes.
  bool Fill(std::size_t size) {
    char chunk[4096];
    while (buffer_.size() < size) {
      if (!Ready(fd_->get(), POLLIN, deadline_)) return false;
      const ssize_t got = ::recv(fd_->get(), chunk, sizeof chunk, 0);
      if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      if (got <= 0) return false;
      buffer_.append(chunk, static_cast<std::size_t>(got));
    }
    return true;
  }

  // The authentication's reply: one line.
  std::optional<std::string> ReceiveLine() {
    std::size_t end;
    while ((end = buffer_.find("\r\n")) == std::string::npos) {
      if (buffer_.size() > 1024 || !Fill(buffer_.size() + 1)) return std::nullopt;
    }
    std::string line = buffer_.substr(0, end);
    buffer_.erase(0, end + 2);
    return line;
  }

  std::optional<TReply> Receive() {
    if (!Fill(16)) return std::nullopt;
    if (buffer_[0] != 'l' && buffer_[0] != 'B') return std::nullopt;
    const TReader reader(buffer_,
                         (buffer_[0] == 'l') != (std::endian::native == std::endian::little));
    const std::size_t bodyLength = reader.Uint32(4);
    const std::size_t fieldsLength = reader.Uint32(12);
    if (bodyLength > kLargestReply || fieldsLength > kLargestReply) return std::nullopt;
    const std::size_t size = (16 + fieldsLength + 7) / 8 * 8 + bodyLength;
    if (!Fill(size)) return std::nullopt;
    const std::string message = buffer_.substr(0, size);
    buffer_.erase(0, size);
    return ParseMessage(message, fieldsLength);
  }

  std::unique_ptr<TFd> fd_;
  std::chrono::steady_clock::time_point deadline_;
  std::string buffer_;
  std::uint32_t serial_ = 0;
};

std::optional<TBusConnection> TBusConnection::Open(const std::string& socket,
                                                   std::chrono::steady_clock::time_point deadline) {
  sockaddr_un address = {};
  if (socket.empty() || socket.size() >= sizeof address.sun_path) return std::nullopt;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, socket.data(), socket.size());
  const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + socket.size() +
                                           (socket[0] == '\0' ? 0 : 1));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return std::nullopt;
  TBusConnection connection(fd, deadline);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), size) != 0 &&
      !((errno == EINPROGRESS || errno == EAGAIN) && Ready(fd, POLLOUT, deadline)))
    return std::nullopt;
  // 1. Authentication: the server answers "OK <its id>".
  if (!connection.Send(AuthenticationLine())) return std::nullopt;
  const auto line = connection.ReceiveLine();
  if (!line || line->rfind("OK ", 0) != 0) return std::nullopt;
  // 2. Messages from now on; the bus answers Hello before any other call.
  if (!connection.Send("BEGIN\r\n")) return std::nullopt;
  const auto hello = connection.Call(
      {"org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello"});
  if (!hello || hello->type != kMethodReturn) return std::nullopt;
  return connection;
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
  return TBusConnection::Open(socket, std::chrono::steady_clock::now() + patience).has_value();
}

std::optional<std::string> AskForText(const std::string& socket, const TCallee& callee,
                                      std::chrono::milliseconds patience) {
  auto connection = TBusConnection::Open(socket, std::chrono::steady_clock::now() + patience);
  if (!connection) return std::nullopt;
  const auto reply = connection->Call(callee);
  if (!reply || reply->type != kMethodReturn) return std::nullopt;
  return reply->text;
}

QByteArray AnsweringAddress(const QByteArray& address) {
  for (const std::string& socket : LocalSockets(address))
    if (Answers(socket, kPatience)) return AddressOf(socket);
  return {};
}

}  // namespace TBusAddress
