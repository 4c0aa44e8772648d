#include "TX11.hpp"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
Owned<Reply> Own(Reply* reply) {
  return Owned<Reply>(reply, &std::free);
}

xcb_connection_t* Connection() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_window_t Root(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const auto cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  const auto reply = Own(xcb_intern_atom_reply(connection, cookie, nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A property of 32-bit values, as many as there are up to `most`.
std::vector<std::uint32_t> Values(xcb_connection_t* connection, xcb_window_t window,
                                  const char* name, xcb_atom_t type, std::uint32_t most) {
  const auto cookie =
      xcb_get_property(connection, 0, window, Atom(connection, name), type, 0, most);
  const auto reply = Own(xcb_get_property_reply(connection, cookie, nullptr));
  if (!reply || reply->format != 32) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// ICCCM's WM_SIZE_HINTS: 18 values, the first its flags.
constexpr std::uint32_t kSizeHintsLength = 18;
constexpr std::uint32_t kResizeSteps = 1U << 6;  // PResizeInc
constexpr std::uint32_t kBaseSize = 1U << 8;     // PBaseSize

bool WindowManagerRuns(xcb_connection_t* connection, xcb_window_t root) {
  return !Values(connection, root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, 1).empty();
}

// How long the window manager's answer is waited for: some answer without
// saying they do (i3), and a window manager that says it does gets longer.
std::chrono::milliseconds Patience(xcb_connection_t* connection, xcb_window_t root) {
  using namespace std::chrono_literals;
  const auto supported = Values(connection, root, "_NET_SUPPORTED", XCB_ATOM_ATOM, 4096);
  const bool says = std::find(supported.begin(), supported.end(),
                              Atom(connection, "_NET_REQUEST_FRAME_EXTENTS")) != supported.end();
  return says ? 500ms : 100ms;
}

// _NET_FRAME_EXTENTS as the window manager puts them on a window: none
// where it has not (yet), or where they make no sense, as any X client can
// write them.
std::optional<QMargins> FrameExtents(xcb_connection_t* connection, xcb_window_t window) {
  const auto extents = Values(connection, window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, 4);
  constexpr std::uint32_t kLargest = 1000;  // no frame is wider
  if (extents.size() != 4 ||
      std::any_of(extents.begin(), extents.end(), [](std::uint32_t e) { return e > kLargest; }))
    return std::nullopt;
  // left, right, top, bottom
  return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                  static_cast<int>(extents[1]), static_cast<int>(extents[3]));
}

void RequestFrameExtents(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
}

// Waits for the window manager's answer on the window; Qt's own thread
// reads the events, so the property is asked for until it comes.
std::optional<QMargins> AwaitFrameExtents(xcb_connection_t* connection, xcb_window_t window,
                                          std::chrono::milliseconds patience) {
  constexpr auto kStep = std::chrono::milliseconds(2);
  const auto end = std::chrono::steady_clock::now() + patience;
  do {
    if (const auto extents = FrameExtents(connection, window)) return extents;
    std::this_thread::sleep_for(kStep);
  } while (std::chrono::steady_clock::now() < end);
  return std::nullopt;
}

void SetOverrideRedirect(const QWindow& window, bool on) {
  xcb_connection_t* connection = Connection();
  if (!connection) return;
  const std::uint32_t value = on ? 1 : 0;
  xcb_change_window_attributes(connection, static_cast<xcb_window_t>(window.winId()),
                               XCB_CW_OVERRIDE_REDIRECT, &value);
}

}  // namespace

namespace TX11 {

std::optional<QMargins> ExpectedFrame() {
  xcb_connection_t* connection = Connection();
  if (!connection) return std::nullopt;
  const xcb_window_t root = Root(connection);
  if (!WindowManagerRuns(connection, root)) return QMargins();
  // The question names a window that is never mapped, so that the
  // program's own window is made where it belongs and asks for no move.
  const xcb_window_t probe = xcb_generate_id(connection);
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
  RequestFrameExtents(connection, root, probe);
  const auto extents = AwaitFrameExtents(connection, probe, Patience(connection, root));
  xcb_destroy_window(connection, probe);
  xcb_flush(connection);
  return extents.value_or(QMargins());
}

bool Runs() {
  return Connection() != nullptr;
}

ServerHold::ServerHold() {
  if (xcb_connection_t* connection = Connection()) xcb_grab_server(connection);
}

ServerHold::~ServerHold() {
  xcb_connection_t* connection = Connection();
  if (!connection) return;
  xcb_ungrab_server(connection);
  xcb_flush(connection);
}

WindowManagerBypass::WindowManagerBypass(const QWindow& window) : window_(window) {
  SetOverrideRedirect(window_, true);
}

WindowManagerBypass::~WindowManagerBypass() {
  SetOverrideRedirect(window_, false);
}

void DropSizeSteps(const QWindow& window) {
  xcb_connection_t* connection = Connection();
  if (!connection) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  std::vector<std::uint32_t> hints =
      Values(connection, id, "WM_NORMAL_HINTS", XCB_ATOM_WM_SIZE_HINTS, kSizeHintsLength);
  if (hints.size() != kSizeHintsLength) return;
  hints[0] &= ~(kResizeSteps | kBaseSize);  // the flags say which fields count
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS,
                      XCB_ATOM_WM_SIZE_HINTS, 32, kSizeHintsLength, hints.data());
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
