#include "TAtSpiGuard.hpp"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QVariantMap>
#include <algorithm>

#include "TAccessibilityBus.hpp"
#include "TAtSpiCalls.hpp"

namespace {

// Where Qt's bridge keeps every accessible object, and what it names them.
const QString kBusName = QStringLiteral("a11y");
const QString kObjectsPath = QStringLiteral("/org/a11y/atspi/accessible");
const QString kTextInterface = QStringLiteral("org.a11y.atspi.Text");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

const QString kRootPath = kObjectsPath + QStringLiteral("/root");

// The object behind a path, as the bridge names it (the application's
// root, or the object's number), where it is there and valid; else none.
QAccessibleInterface* ObjectAt(const QString& path) {
  if (path == kRootPath) return QAccessible::queryAccessibleInterface(qApp);
  bool number = false;
  const QAccessible::Id id = path.startsWith(kObjectsPath + QLatin1Char('/'))
                                 ? path.mid(kObjectsPath.size() + 1).toUInt(&number)
                                 : 0;
  QAccessibleInterface* object = number ? QAccessible::accessibleInterface(id) : nullptr;
  return object && object->isValid() ? object : nullptr;
}

// The text behind an object's path, or none.
QAccessibleTextInterface* TextAt(const QString& path) {
  QAccessibleInterface* object = ObjectAt(path);
  return object ? object->textInterface() : nullptr;
}

// The call as the bridge may take it: a range of text within the text.
QDBusMessage Bounded(const QDBusMessage& call) {
  if (call.interface() != kTextInterface || call.member() != QLatin1String("GetRangeExtents"))
    return call;
  QList<QVariant> arguments = call.arguments();
  if (arguments.size() < 2) return call;
  const QAccessibleTextInterface* text = TextAt(call.path());
  const int length = text ? text->characterCount() : 0;
  const int start = std::clamp(arguments[0].toInt(), 0, length);
  // -1 is the end of the text, as the bridge reads it.
  const int requestedEnd = arguments[1].toInt() == -1 ? length : arguments[1].toInt();
  arguments[0] = start;
  arguments[1] = std::clamp(requestedEnd, start, length);
  QDBusMessage bounded = call;
  bounded.setArguments(arguments);
  return bounded;
}

// Whether a call names a selected child that is not there: the bridge's
// selection (Qt 6.5 on) says so on standard error.
bool NamesAChildNotSelected(const QDBusMessage& call, QAccessibleInterface* object) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  const bool named = call.interface() == QLatin1String("org.a11y.atspi.Selection") &&
                     (call.member() == QLatin1String("GetSelectedChild") ||
                      call.member() == QLatin1String("DeselectSelectedChild"));
  const QAccessibleSelectionInterface* selection = object->selectionInterface();
  const int index = call.arguments().value(0).toInt();
  return named && selection && (index < 0 || index >= selection->selectedItemCount());
#else
  Q_UNUSED(call);
  Q_UNUSED(object);
  return false;
#endif
}

// The answer to Properties.GetAll: the bridge's answer to Get for each
// property of the interface, asked on a call to the program's own name,
// which QtDBus hands to the object at once, through this guard.
QDBusMessage AllProperties(const QDBusMessage& call, const QDBusConnection& connection) {
  const QString interface = call.arguments().at(0).toString();
  QVariantMap values;
  for (const QString& name : TAtSpiCalls::PropertiesOf(interface)) {
    QDBusMessage get =
        QDBusMessage::createMethodCall(connection.baseService(), call.path(), kProperties, "Get");
    get << interface << name;
    const QDBusMessage reply = connection.call(get);
    if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 1)
      values.insert(name, qvariant_cast<QDBusVariant>(reply.arguments().at(0)).variant());
  }
  return call.createReply(QVariant::fromValue(values));
}

class Guard : public QDBusVirtualObject {
 public:
  explicit Guard(QDBusVirtualObject* bridge) : QDBusVirtualObject(bridge), bridge_(bridge) {}

  QString introspect(const QString& path) const override {
    // The bridge (Qt 6.8) says on standard error that a path names no object.
    return bridge_ && ObjectAt(path) ? bridge_->introspect(path) : QString();
  }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (!bridge_) return false;
    const TAtSpiCalls::TJudgement judgement = TAtSpiCalls::Judge(
        {message.interface(), message.member(), message.signature(), message.arguments()});
    // Qt answers Introspect itself, from introspect(), for any path; the
    // bridge says on standard error (Qt 6.8) that a path names no object,
    // for every call.
    if (judgement.kind == TAtSpiCalls::TJudgement::TKind::Pass &&
        message.member() == QLatin1String("Introspect"))
      return false;
    QAccessibleInterface* object = ObjectAt(message.path());
    if (!object)
      return connection.send(
          message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"),
                                   QStringLiteral("no object at %1").arg(message.path())));
    // The interfaces the bridge describes for the object are those it
    // serves; it says so on standard error (Qt 6.8) for some others.
    const QString interface = message.interface() == kProperties
                                  ? message.arguments().value(0).toString()
                                  : message.interface();
    if (judgement.kind != TAtSpiCalls::TJudgement::TKind::Refuse &&
        !introspect(message.path())
             .contains(QStringLiteral("<interface name=\"%1\"").arg(interface)))
      return connection.send(
          message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"),
                                   QStringLiteral("no interface '%1' here").arg(interface)));
    if (judgement.kind == TAtSpiCalls::TJudgement::TKind::Pass &&
        NamesAChildNotSelected(message, object))
      return connection.send(message.createErrorReply(
          QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
          QStringLiteral("no selected child %1 here").arg(message.arguments().value(0).toInt())));
    switch (judgement.kind) {
      case TAtSpiCalls::TJudgement::TKind::Pass:
        return bridge_->handleMessage(Bounded(message), connection);
      case TAtSpiCalls::TJudgement::TKind::PassUnanswered:
        return bridge_->handleMessage(message, connection) &&
               connection.send(message.createReply());
      case TAtSpiCalls::TJudgement::TKind::GetAll:
        return connection.send(AllProperties(message, connection));
      case TAtSpiCalls::TJudgement::TKind::Refuse:
        return connection.send(message.createErrorReply(judgement.error, judgement.reason));
    }
    return false;
  }

 private:
  QPointer<QDBusVirtualObject> bridge_;
};

}  // namespace

namespace TAtSpiGuard {

void StartBridge() {
  // Where the start found no bus, the root window may name one; the bridge
  // is not made yet, and reads it from the environment once it is.
  if (qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS")) {
    const QByteArray bus = TAccessibilityBus::FromRootWindow();
    if (bus.isEmpty()) return;
    qputenv("AT_SPI_BUS_ADDRESS", bus);
  }
  // Asking for the bridge makes it, and its connection to the bus.
  QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
  QPlatformAccessibility* bridge = integration ? integration->accessibility() : nullptr;
  auto* object = dynamic_cast<QObject*>(bridge);
  if (!object || bridge->isActive() || !QDBusConnection(kBusName).isConnected()) return;
  // The bridge's own slot, as its bus's connection calls it.
  QMetaObject::invokeMethod(object, "enabledChanged", Qt::DirectConnection, Q_ARG(bool, true));
  Install();
}

void Install() {
  QDBusConnection bus(kBusName);
  if (!bus.isConnected()) return;
  auto* bridge = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(kObjectsPath));
  if (!bridge || dynamic_cast<Guard*>(bridge)) return;
  bus.unregisterObject(kObjectsPath);
  if (!bus.registerVirtualObject(kObjectsPath, new Guard(bridge), QDBusConnection::SubPath))
    bus.registerVirtualObject(kObjectsPath, bridge, QDBusConnection::SubPath);
}

}  // namespace TAtSpiGuard
