// Which D-Bus addresses the program may hand to Qt: only local sockets, by
// path or abstract name, and only one whose bus answers at once: a real bus
// (dbus-daemon) does, a server that takes the connection and says nothing,
// or answers the authentication and then nothing, does not.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "TBusAddress.hpp"

using Sockets = std::vector<std::string>;
Q_DECLARE_METATYPE(Sockets)

namespace {

const std::string kAbstract(1, '\0');
constexpr std::chrono::milliseconds kPatience(300);

// A listening socket at `path`; -1 where none can be made.
int Listen(const std::string& path) {
  const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  path.copy(address.sun_path, sizeof address.sun_path - 1);
  if (::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(server, 4) != 0)
    return -1;
  return server;
}

// A bus of its own, dbus-daemon, at `path`, stopped with the object.
class TRealBus {
 public:
  explicit TRealBus(const QString& path) {
    daemon_.start(
        QStringLiteral("dbus-daemon"),
        {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
         "--address=unix:path=" + path, QStringLiteral("--print-address=1")});
    ready_ = daemon_.waitForStarted() && daemon_.waitForReadyRead(5000);
  }
  ~TRealBus() {
    daemon_.kill();
    daemon_.waitForFinished();
  }
  bool ready() const { return ready_; }

 private:
  QProcess daemon_;
  bool ready_ = false;
};

const TBusAddress::TCallee kBusId = {"org.freedesktop.DBus", "/org/freedesktop/DBus",
                                     "org.freedesktop.DBus", "GetId"};

}  // namespace

class BusAddressTest : public QObject {
  Q_OBJECT

 private slots:
  void onlyLocalSocketsAreTaken_data() {
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<Sockets>("sockets");
    QTest::newRow("a path") << QByteArray("unix:path=/run/user/1000/bus")
                            << Sockets{"/run/user/1000/bus"};
    QTest::newRow("an abstract name, a guid") << QByteArray("unix:abstract=/tmp/dbus-Xy,guid=0123")
                                              << Sockets{kAbstract + "/tmp/dbus-Xy"};
    QTest::newRow("escaped") << QByteArray("unix:path=/a%20b%3bc") << Sockets{"/a b;c"};
    QTest::newRow("in order, others left out")
        << QByteArray("autolaunch:;unix:path=/one;tcp:host=localhost,port=1;unix:path=/two")
        << Sockets{"/one", "/two"};
    QTest::newRow("autolaunch") << QByteArray("autolaunch:") << Sockets{};
    QTest::newRow("autolaunch with a scope") << QByteArray("autolaunch:scope=*user") << Sockets{};
    QTest::newRow("a program to run") << QByteArray("unixexec:path=/bin/sh,argv0=sh") << Sockets{};
    QTest::newRow("another machine") << QByteArray("tcp:host=example.org,port=4") << Sockets{};
    QTest::newRow("a nonce") << QByteArray("nonce-tcp:host=localhost,port=4") << Sockets{};
    QTest::newRow("for listening only")
        << QByteArray("unix:tmpdir=/tmp;unix:dir=/tmp") << Sockets{};
    QTest::newRow("an empty path") << QByteArray("unix:path=") << Sockets{};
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
    const int server = Listen(path);
    QVERIFY(server >= 0);
    const auto start = std::chrono::steady_clock::now();
    QVERIFY(!TBusAddress::Answers(path, std::chrono::milliseconds(200)));
    QVERIFY(std::chrono::steady_clock::now() - start < std::chrono::seconds(2));
    ::close(server);
    QVERIFY(!TBusAddress::Answers(path, std::chrono::milliseconds(200)));
    QVERIFY(!TBusAddress::Answers(folder.filePath("none").toStdString(),
                                  std::chrono::milliseconds(200)));
  }

  // A server that accepts the authentication and then answers Hello (the
  // first call, serial 1) with these bytes: a bus answers only where they
  // are a method's return for that call. Nothing at all is what libdbus's
  // Hello would wait 25 s for.
  void aServerAnswersOnlyWithAReplyToHello_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("answers");
    // A little-endian method return whose one header field, REPLY_SERIAL
    // (5, of type u), is $2 (a byte); no body.
    const auto methodReturn = [](char type, char serial) {
      return QByteArray("l") + type + QByteArray("\0\1\0\0\0\0\1\0\0\0\x08\0\0\0\x05\1u\0", 18) +
             serial + QByteArray("\0\0\0", 3);
    };
    QTest::newRow("the reply to Hello") << methodReturn('\2', '\1') << true;
    QTest::newRow("nothing") << QByteArray() << false;
    QTest::newRow("an error for Hello") << methodReturn('\3', '\1') << false;
    QTest::newRow("the reply to another call") << methodReturn('\2', '\x63') << false;
    QTest::newRow("garbage") << QByteArray(64, '\xff') << false;
    // Its fields would be 64 KiB long, and never come.
    QTest::newRow("a header without its fields")
        << QByteArray("l\2\0\1\0\0\0\0\1\0\0\0\xff\xff\0\0", 16) << false;
    QTest::newRow("a field longer than the header")
        << QByteArray("l\2\0\1\0\0\0\0\1\0\0\0\x08\0\0\0\x05\xffu\0\1\0\0\0", 24) << false;
  }
  void aServerAnswersOnlyWithAReplyToHello() {
    QFETCH(QByteArray, reply);
    QFETCH(bool, answers);
    QTemporaryDir folder;
    const std::string path = folder.filePath("bus").toStdString();
    const int server = Listen(path);
    QVERIFY(server >= 0);
    std::thread authenticator([server, reply] {
      const int client = ::accept(server, nullptr, nullptr);
      char line[256];
      if (client >= 0 && ::recv(client, line, sizeof line, 0) > 0) {
        const QByteArray ok = "OK 0123456789abcdef0123456789abcdef\r\n" + reply;
        ::send(client, ok.constData(), static_cast<std::size_t>(ok.size()), MSG_NOSIGNAL);
        while (::recv(client, line, sizeof line, 0) > 0) {
        }
      }
      if (client >= 0) ::close(client);
    });
    const auto start = std::chrono::steady_clock::now();
    const bool answered = TBusAddress::Answers(path, std::chrono::milliseconds(100));
    const auto took = std::chrono::steady_clock::now() - start;
    ::shutdown(server, SHUT_RDWR);
    ::close(server);
    authenticator.join();
    QCOMPARE(answered, answers);
    QVERIFY(took < std::chrono::seconds(2));
  }

  // A real bus answers, and answers a call with its text: the bus's id,
  // 32 hex digits.
  void aRealBusAnswersACall() {
    QTemporaryDir folder;
    const QString path = folder.filePath("bus");
    const TRealBus bus(path);
    QVERIFY(bus.ready());
    QVERIFY(TBusAddress::Answers(path.toStdString(), kPatience));
    const auto id = TBusAddress::AskForText(path.toStdString(), kBusId, kPatience);
    QVERIFY(id);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$"))
                .match(QString::fromStdString(*id))
                .hasMatch());
    // A name nobody has: an error, and the bus starts nothing for it.
    QVERIFY(!TBusAddress::AskForText(
        path.toStdString(), {"org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"},
        kPatience));
    // A call answered with no string.
    QVERIFY(!TBusAddress::AskForText(
        path.toStdString(),
        {"org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ReloadConfig"},
        kPatience));
  }
};

QTEST_APPLESS_MAIN(BusAddressTest)
#include "BusAddressTest.moc"
