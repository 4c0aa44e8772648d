// D-Bus addresses, as the environment, the X root window or a bus gives
// them, made safe to hand to Qt. An address lists entries
// "transport:key=value,..." separated by ";", tried in order. The program
// takes only a local socket (unix: by path or abstract name) whose bus
// answers at once: other transports start a program (autolaunch:,
// unixexec:) or leave the machine (tcp:), and a server that accepts but
// never answers, or answers the authentication and then nothing, would
// hold the start for libdbus's 25 s, for each connection Qt makes. Here a
// bus answers where, within the patience given, it takes this user's
// authentication and answers Hello, as a real bus does before anything else.
// Where the addresses come from, and what is done with the answer, is the
// start-up's (TStartUp, TAccessibilityBus).
#pragma once

#include <QByteArray>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace TBusAddress {

// The sockets that `address` names, in its order: a path, or an abstract
// name as a 0 byte and the name. The entries of other transports are left out.
std::vector<std::string> LocalSockets(const QByteArray& address);

// An address for one socket.
QByteArray AddressOf(const std::string& socket);

// Whether a D-Bus bus at `socket` accepts this user and answers Hello
// within `patience`.
bool Answers(const std::string& socket, std::chrono::milliseconds patience);

// A method on a bus: who has it, where, and its name.
struct TCallee {
  std::string destination;
  std::string path;
  std::string interface;
  std::string member;
};

// The string that `callee` answers a call without arguments with, on the
// bus at `socket`, all within `patience`; none where the bus or the callee
// does not answer in time, answers with an error or with no string. The
// bus starts no program for the call (the callee must be running).
std::optional<std::string> AskForText(const std::string& socket, const TCallee& callee,
                                      std::chrono::milliseconds patience);

// The first of `address`'s sockets that answers, as an address; empty where none does.
QByteArray AnsweringAddress(const QByteArray& address);

}  // namespace TBusAddress
