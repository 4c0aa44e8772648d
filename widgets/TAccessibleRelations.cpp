/*
 * Puts a handler of its own in front of the one that answers for accessible objects on the
 * accessibility bus, so that an object's relations can also tell where reading flows to and from.
 * Install swaps an Answerer in at the objects' path and keeps the former handler behind it. The
 * Answerer builds the reply to GetRelationSet itself when the path leads to a live object, and
 * hands on the other messages. The bridge's connection and handler must already exist when Install
 * runs, or it changes nothing.
 */
#include "TAccessibleRelations.hpp"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QPointer>

namespace {

// Where the bridge keeps every accessible object, and what it names them.
const QString kBusName = QStringLiteral("a11y");
const QString kObjectsPath = QStringLiteral("/org/a11y/atspi/accessible");
const QString kAccessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");

// AT-SPI's relation types (AtspiRelationType).
constexpr uint kLabelFor = 1;
constexpr uint kLabelledBy = 2;
constexpr uint kControllerFor = 3;
constexpr uint kControlledBy = 4;
constexpr uint kFlowsTo = 10;
constexpr uint kFlowsFrom = 11;

// An object on the bus: the connection's name and the object's path.
struct TReference {
  QString Service;
  QDBusObjectPath Path;
};

// A relation of one type to its targets.
struct TRelation {
  uint Type = 0;
  QList<TReference> Targets;
};

// On the bus a reference has the signature (so) and a relation (ua(so)). Each reading operator
// must take the fields in the order its writing one puts them.
QDBusArgument& operator<<(QDBusArgument& argument, const TReference& reference) {
  argument.beginStructure();
  argument << reference.Service << reference.Path;
  argument.endStructure();
  return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, TReference& reference) {
  argument.beginStructure();
  argument >> reference.Service >> reference.Path;
  argument.endStructure();
  return argument;
}
QDBusArgument& operator<<(QDBusArgument& argument, const TRelation& relation) {
  argument.beginStructure();
  argument << relation.Type << relation.Targets;
  argument.endStructure();
  return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, TRelation& relation) {
  argument.beginStructure();
  argument >> relation.Type >> relation.Targets;
  argument.endStructure();
  return argument;
}

}  // namespace

// The macro specializes a Qt template and must stand outside any namespace, so the unnamed one is
// closed here and reopened below.
Q_DECLARE_METATYPE(TReference)
Q_DECLARE_METATYPE(TRelation)

namespace {

// The object behind a path, as the bridge names it (its unique id), or none.
QAccessibleInterface* ObjectAt(const QString& path) {
  // A path ending in "/42" gives id 42; one ending in a word such as "/root" fails the conversion
  // and gives null, which leaves the message to the former handler.
  bool number = false;
  const QAccessible::Id id = path.section(QLatin1Char('/'), -1).toUInt(&number);
  QAccessibleInterface* object = number ? QAccessible::accessibleInterface(id) : nullptr;
  return object && object->isValid() ? object : nullptr;
}

TReference ReferenceTo(QAccessibleInterface* target, const QDBusConnection& connection) {
  return {connection.baseService(),
          QDBusObjectPath(kObjectsPath + QLatin1Char('/') +
                          QString::number(QAccessible::uniqueId(target)))};
}

// Qt's relations of an object as its bridge tells them (the side named is
// the target's), then the flows.
QList<TRelation> RelationsOf(QAccessibleInterface* object, const TAccessibleRelations::TFlow& flow,
                             const QDBusConnection& connection) {
  QList<TRelation> relations;
  for (const auto& [target, relation] : object->relations()) {
    // A target marked Label labels this object, so the object is told as labelled by it (2). The
    // match is exact: another flag, or several combined, gives 0 and is left out.
    const uint type = relation == QAccessible::Label        ? kLabelledBy
                      : relation == QAccessible::Labelled   ? kLabelFor
                      : relation == QAccessible::Controller ? kControlledBy
                      : relation == QAccessible::Controlled ? kControllerFor
                                                            : 0u;
    // Each target gets a relation of its own, so two labels make two entries of type 2.
    if (type && target) relations.append({type, {ReferenceTo(target, connection)}});
  }
  if (flow.To) relations.append({kFlowsTo, {ReferenceTo(flow.To, connection)}});
  if (flow.From) relations.append({kFlowsFrom, {ReferenceTo(flow.From, connection)}});
  return relations;
}

// A child of the handler it stands before, so it is deleted with it; the QPointer turns null once
// that handler is gone.
class Answerer : public QDBusVirtualObject {
 public:
  Answerer(QDBusVirtualObject* next,
           std::function<TAccessibleRelations::TFlow(QAccessibleInterface*)> flowOf)
      : QDBusVirtualObject(next), next_(next), flowOf_(std::move(flowOf)) {}

  QString introspect(const QString& path) const override {
    return next_ ? next_->introspect(path) : QString();
  }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.interface() == kAccessibleInterface &&
        message.member() == QLatin1String("GetRelationSet"))
      if (QAccessibleInterface* object = ObjectAt(message.path())) {
        // The flow is asked for at each request, so the reply follows the present state of the
        // window.
        const QList<TRelation> relations = RelationsOf(object, flowOf_(object), connection);
        return connection.send(message.createReply(QVariant::fromValue(relations)));
      }
    // False tells QtDBus that nobody handled the message.
    return next_ && next_->handleMessage(message, connection);
  }

 private:
  QPointer<QDBusVirtualObject> next_;
  std::function<TAccessibleRelations::TFlow(QAccessibleInterface*)> flowOf_;
};

}  // namespace

namespace TAccessibleRelations {

void Install(std::function<TFlow(QAccessibleInterface*)> flowOf) {
  // Looks up the connection of this name and opens none; without one, isConnected() is false.
  QDBusConnection bus(kBusName);
  if (!bus.isConnected()) return;
  auto* next = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(kObjectsPath));
  // A second call finds the Answerer already in place and stops, so they never stack.
  if (!next || dynamic_cast<Answerer*>(next)) return;
  qDBusRegisterMetaType<TReference>();
  qDBusRegisterMetaType<QList<TReference>>();
  qDBusRegisterMetaType<TRelation>();
  qDBusRegisterMetaType<QList<TRelation>>();
  // A path takes one registration at a time, so the old one must go first; if the new one fails,
  // the former handler is put back.
  bus.unregisterObject(kObjectsPath);
  if (!bus.registerVirtualObject(kObjectsPath, new Answerer(next, std::move(flowOf)),
                                 QDBusConnection::SubPath))
    bus.registerVirtualObject(kObjectsPath, next, QDBusConnection::SubPath);
}

}  // namespace TAccessibleRelations
