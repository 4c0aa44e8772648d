#include "toolkit/TX11.hpp"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

xcb_connection_t* Connection() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const auto cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The frame's left and top, in device pixels, as the window manager puts
// them on the window; none where it has not (yet), or where they make no
// sense: any X client can write them.
QPoint FrameOffset(xcb_connection_t* connection, xcb_window_t window) {
  const auto cookie = xcb_get_property(
      connection, 0, window, Atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4);
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection, cookie, nullptr), &std::free);
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) return {};
  const auto* extents = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  constexpr std::uint32_t kLargest = 1000;  // no frame is wider
  const std::uint32_t left = extents[0], top = extents[2];
  if (left > kLargest || top > kLargest) return {};
  return {static_cast<int>(left), static_cast<int>(top)};
}

}  // namespace

namespace TX11 {

void PlaceFrame(const QWindow& window, QPoint place) {
  xcb_connection_t* connection = Connection();
  if (!connection) return;
  // Qt gives its windows static gravity: the window manager keeps the
  // client area where the window asks to be, so the frame's corner lies
  // left of and above it by the frame's extents.
  const auto id = static_cast<xcb_window_t>(window.winId());
  const QPoint client = place + FrameOffset(connection, id);
  const std::uint32_t values[] = {static_cast<std::uint32_t>(client.x()),
                                  static_cast<std::uint32_t>(client.y())};
  xcb_configure_window(connection, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
  xcb_flush(connection);
}

void SetIconName(const QWindow& window, const QString& name) {
  xcb_connection_t* connection = Connection();
  if (!connection) return;
  const QByteArray text = name.toLatin1();
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      XCB_ATOM_WM_ICON_NAME, XCB_ATOM_STRING, 8,
                      static_cast<std::uint32_t>(text.size()), text.constData());
  xcb_flush(connection);
}

}  // namespace TX11
