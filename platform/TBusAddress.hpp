// D-Bus addresses, as the environment gives them to libdbus, made safe to
// hand to Qt. An address lists entries "transport:key=value,..." separated
// by ";", tried in order. The program takes only a local socket (unix: by
// path or abstract name) whose server answers at once: other transports
// start a program (autolaunch:, unixexec:) or leave the machine (tcp:), and
// a server that accepts but never answers would hold the start for the
// D-Bus timeout, for each connection Qt makes.
// Which variables hold the addresses, and what is done with the answer,
// is the start-up's (TStartUp).
#pragma once

#include <QByteArray>
#include <chrono>
#include <string>
#include <vector>

namespace TBusAddress {

// The sockets that `address` names, in its order: a path, or an abstract
// name as a 0 byte and the name. The entries of other transports are left out.
std::vector<std::string> LocalSockets(const QByteArray& address);

// An address for one socket.
QByteArray AddressOf(const std::string& socket);

// Whether a D-Bus server at `socket` accepts this user (it answers the
// authentication's first line with OK) within `patience`.
bool Answers(const std::string& socket, std::chrono::milliseconds patience);

// The first of `address`'s sockets that answers, as an address; empty where none does.
QByteArray AnsweringAddress(const QByteArray& address);

}  // namespace TBusAddress
