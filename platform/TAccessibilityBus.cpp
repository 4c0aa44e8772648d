/*
 * Collects candidate bus addresses from the environment, the session bus's launcher and Qt's
 * native interface. Each passes through TBusAddress::AnsweringAddress before it is returned, and
 * failure is an empty array, not an exception raised here. The two public functions share no
 * state.
 */
#include "TAccessibilityBus.hpp"

#include <qpa/qplatformnativeinterface.h>
#include <QGuiApplication>
#include <QtGlobal>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "TBusAddress.hpp"

namespace {

// The launcher may start the accessibility bus on the first question.
constexpr std::chrono::milliseconds kLauncherPatience{1500};

// Only the first local socket is asked. The launcher's reply is itself just a candidate and gets
// the same check as the others.
QByteArray FromLauncher(const QByteArray& sessionBus) {
  const std::vector<std::string> sockets = TBusAddress::LocalSockets(sessionBus);
  if (sockets.empty()) return {};
  const auto address = TBusAddress::AskForText(
      sockets.front(), {"org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"},
      kLauncherPatience);
  return address ? TBusAddress::AnsweringAddress(QByteArray::fromStdString(*address))
                 : QByteArray();
}

}  // namespace

namespace TAccessibilityBus {

QByteArray Find(const QByteArray& sessionBus) {
  const QByteArray bus = TBusAddress::AnsweringAddress(qgetenv("AT_SPI_BUS_ADDRESS"));
  return bus.isEmpty() && !sessionBus.isEmpty() ? FromLauncher(sessionBus) : bus;
}

QByteArray FromRootWindow() {
  // The cast gives null without an application or with one that has no GUI; that null carries
  // through to an empty result.
  auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  QPlatformNativeInterface* native = application ? application->platformNativeInterface() : nullptr;
  // What Qt's bridge reads: a copy of the property, the caller's to delete.
  const std::unique_ptr<QByteArray> address(
      native ? static_cast<QByteArray*>(native->nativeResourceForIntegration("AtspiBus"))
             : nullptr);
  return address ? TBusAddress::AnsweringAddress(*address) : QByteArray();
}

}  // namespace TAccessibilityBus
