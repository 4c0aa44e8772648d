#include "TAtSpiGuard.hpp"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QPointer>
#include <algorithm>

namespace {

// Where Qt's bridge keeps every accessible object, and what it names them.
const QString kBusName = QStringLiteral("a11y");
const QString kObjectsPath = QStringLiteral("/org/a11y/atspi/accessible");
const QString kTextInterface = QStringLiteral("org.a11y.atspi.Text");

// The text behind an object's path, or none.
QAccessibleTextInterface* TextAt(const QString& path) {
  bool number = false;
  const QAccessible::Id id = path.section(QLatin1Char('/'), -1).toUInt(&number);
  QAccessibleInterface* object = number ? QAccessible::accessibleInterface(id) : nullptr;
  return object && object->isValid() ? object->textInterface() : nullptr;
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

class Guard : public QDBusVirtualObject {
 public:
  explicit Guard(QDBusVirtualObject* bridge) : QDBusVirtualObject(bridge), bridge_(bridge) {}

  QString introspect(const QString& path) const override {
    return bridge_ ? bridge_->introspect(path) : QString();
  }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    return bridge_ && bridge_->handleMessage(Bounded(message), connection);
  }

 private:
  QPointer<QDBusVirtualObject> bridge_;
};

}  // namespace

namespace TAtSpiGuard {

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
