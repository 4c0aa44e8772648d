#include "platform/TAccessibilityBus.hpp"

#include <xcb/xcb.h>
#include <QtGlobal>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/TBusAddress.hpp"

namespace {

// The launcher may start the accessibility bus on the first question.
constexpr std::chrono::milliseconds kLauncherPatience{1500};

QByteArray FromLauncher(const QByteArray& sessionBus) {
  const std::vector<std::string> sockets = TBusAddress::LocalSockets(sessionBus);
  if (sockets.empty()) return {};
  const auto address = TBusAddress::AskForText(
      sockets.front(), {"org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"},
      kLauncherPatience);
  return address ? TBusAddress::AnsweringAddress(QByteArray::fromStdString(*address))
                 : QByteArray();
}

// The root window's AT_SPI_BUS, as Qt reads it: a string of up to 512 bytes.
QByteArray FromRootWindow() {
  int screenNumber = 0;
  const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
      xcb_connect(nullptr, &screenNumber), xcb_disconnect);
  if (xcb_connection_has_error(connection.get())) return {};
  xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
  for (int i = 0; i < screenNumber && screen.rem > 0; ++i) xcb_screen_next(&screen);
  if (screen.rem == 0) return {};
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
      xcb_intern_atom_reply(connection.get(),
                            xcb_intern_atom(connection.get(), true, 10, "AT_SPI_BUS"), nullptr),
      std::free);
  if (!atom || atom->atom == XCB_ATOM_NONE) return {};
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
      xcb_get_property_reply(connection.get(),
                             xcb_get_property(connection.get(), false, screen.data->root,
                                              atom->atom, XCB_ATOM_STRING, 0, 128),
                             nullptr),
      std::free);
  if (!property || property->format != 8) return {};
  return TBusAddress::AnsweringAddress(
      QByteArray(static_cast<const char*>(xcb_get_property_value(property.get())),
                 xcb_get_property_value_length(property.get())));
}

}  // namespace

namespace TAccessibilityBus {

QByteArray Find(const QByteArray& sessionBus, bool display) {
  QByteArray bus = TBusAddress::AnsweringAddress(qgetenv("AT_SPI_BUS_ADDRESS"));
  if (bus.isEmpty() && !sessionBus.isEmpty()) bus = FromLauncher(sessionBus);
  if (bus.isEmpty() && display) bus = FromRootWindow();
  return bus;
}

}  // namespace TAccessibilityBus
