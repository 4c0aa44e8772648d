// Which D-Bus addresses from the environment the program may hand to Qt:
// only local sockets, by path or abstract name, and only one whose server
// answers at once.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <string>
#include <vector>

#include "TBusAddress.hpp"

using Sockets = std::vector<std::string>;
// Lets addColumn and QFETCH carry the list as a metatype; the macro has to stand at global scope,
// outside any namespace.
Q_DECLARE_METATYPE(Sockets)

namespace {

// Built by count because a literal "\0" would convert to an empty string. The leading 0 byte is
// how Linux tells an abstract name from a path.
const std::string kAbstract(1, '\0');

}  // namespace

class BusAddressTest : public QObject {
  Q_OBJECT

 private slots:
  void onlyLocalSocketsAreTaken_data() {
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<Sockets>("sockets");
    QTest::newRow("a path") << QByteArray("unix:path=/run/user/1000/bus")
                            << Sockets{"/run/user/1000/bus"};
    // The guid is dropped, and the 0 byte in front keeps this name distinct from the path
    // /tmp/dbus-Xy.
    QTest::newRow("an abstract name, a guid") << QByteArray("unix:abstract=/tmp/dbus-Xy,guid=0123")
                                              << Sockets{kAbstract + "/tmp/dbus-Xy"};
    // %3b is an escaped semicolon, so the list has to be split before decoding; the other way
    // round this one path would become two entries.
    QTest::newRow("escaped") << QByteArray("unix:path=/a%20b%3bc") << Sockets{"/a b;c"};
    QTest::newRow("in order, others left out")
        << QByteArray("autolaunch:;unix:path=/one;tcp:host=localhost,port=1;unix:path=/two")
        << Sockets{"/one", "/two"};
    QTest::newRow("autolaunch") << QByteArray("autolaunch:") << Sockets{};
    QTest::newRow("autolaunch with a scope") << QByteArray("autolaunch:scope=*user") << Sockets{};
    // Begins with "unix" and has a path key, yet names a program: the transport must be compared
    // whole, not by its prefix.
    QTest::newRow("a program to run") << QByteArray("unixexec:path=/bin/sh,argv0=sh") << Sockets{};
    QTest::newRow("another machine") << QByteArray("tcp:host=example.org,port=4") << Sockets{};
    QTest::newRow("a nonce") << QByteArray("nonce-tcp:host=localhost,port=4") << Sockets{};
    // The right transport, but neither a path nor an abstract key.
    QTest::newRow("for listening only")
        << QByteArray("unix:tmpdir=/tmp;unix:dir=/tmp") << Sockets{};
    QTest::newRow("an empty path") << QByteArray("unix:path=") << Sockets{};
    // Once decoded, the 0 byte would end the name early in a sockaddr_un and reach /a instead.
    QTest::newRow("a 0 byte in the path") << QByteArray("unix:path=/a%00b") << Sockets{};
    QTest::newRow("garbage") << QByteArray("%%%;;::,,==") << Sockets{};
    QTest::newRow("disabled") << QByteArray("disabled:") << Sockets{};
    QTest::newRow("nothing") << QByteArray() << Sockets{};
  }
  void onlyLocalSocketsAreTaken() {
    QFETCH(QByteArray, address);
    QFETCH(Sockets, sockets);
    QCOMPARE(TBusAddress::LocalSockets(address), sockets);
  }

  void anAddressNamesItsSocket_data() {
    QTest::addColumn<std::string>("socket");
    QTest::newRow("a path") << std::string("/run/user/1000/bus");
    // Holds the separators ; , = : and the escape sign itself; one left unescaped would split or
    // alter the name on the way back.
    QTest::newRow("signs an address uses") << std::string("/a;b,c=d:e%f g");
    QTest::newRow("an abstract name") << kAbstract + "/tmp/dbus-Xy";
  }
  void anAddressNamesItsSocket() {
    QFETCH(std::string, socket);
    QCOMPARE(TBusAddress::LocalSockets(TBusAddress::AddressOf(socket)), Sockets{socket});
  }

  // A server that takes the connection and says nothing, or none at all:
  // no answer, and no longer than the patience given.
  void aSilentServerDoesNotAnswer() {
    QTemporaryDir folder;
    const std::string path = folder.filePath("silent").toStdString();
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // copy adds no terminator; the zeroed struct and the byte held back supply it.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    QVERIFY(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
    // Nothing calls accept: the kernel completes the connection from the backlog, so only the
    // missing reply can make Answers fail.
    QVERIFY(::listen(server, 4) == 0);
    const auto start = std::chrono::steady_clock::now();
    QVERIFY(!TBusAddress::Answers(path, std::chrono::milliseconds(200)));
    // Ten times the patience, to leave room for a slow machine.
    QVERIFY(std::chrono::steady_clock::now() - start < std::chrono::seconds(2));
    ::close(server);
    // Closing leaves the socket's file in the folder, so this connection is refused; the next path
    // has no file.
    QVERIFY(!TBusAddress::Answers(path, std::chrono::milliseconds(200)));
    QVERIFY(!TBusAddress::Answers(folder.filePath("none").toStdString(),
                                  std::chrono::milliseconds(200)));
  }
};

QTEST_APPLESS_MAIN(BusAddressTest)
#include "BusAddressTest.moc"
