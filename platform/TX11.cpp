#include "TX11.hpp"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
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

bool Supports(xcb_connection_t* connection, xcb_window_t root, const char* name) {
  const auto supported = Values(connection, root, "_NET_SUPPORTED", XCB_ATOM_ATOM, 4096);
  return std::find(supported.begin(), supported.end(), Atom(connection, name)) != supported.end();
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

void SendToWindowManager(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
                         const char* type, std::initializer_list<std::uint32_t> data) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = Atom(connection, type);
  std::copy(data.begin(), data.end(), message.data.data32);
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
}

// Qt's own thread reads the events, so each wait below asks the server
// again every few milliseconds until what it waits for has come.
constexpr auto kStep = std::chrono::milliseconds(2);

template <class Came>
bool AwaitUntil(Came came, std::chrono::milliseconds patience) {
  const auto end = std::chrono::steady_clock::now() + patience;
  do {
    if (came()) return true;
    std::this_thread::sleep_for(kStep);
  } while (std::chrono::steady_clock::now() < end);
  return came();
}

bool HasProperty(xcb_connection_t* connection, xcb_window_t window, const char* name) {
  const auto cookie =
      xcb_get_property(connection, 0, window, Atom(connection, name), XCB_ATOM_ANY, 0, 0);
  const auto reply = Own(xcb_get_property_reply(connection, cookie, nullptr));
  return reply && reply->type != XCB_ATOM_NONE;
}

// How long a window manager may take to come to a request of ours: as long
// as it likes, a login starts everything at once, and one that never comes
// to it would not map the window either.
constexpr std::chrono::milliseconds kBusy{30000};
// How long after it has come to a later request a window manager may take
// for the question (some take them out of order: i3, xfwm4).
constexpr std::chrono::milliseconds kOutOfOrder{250};
// How long after it has put the probe in its state a window manager may
// take to tell its frame (kwin tells it after).
constexpr std::chrono::milliseconds kFrameAfterState{1000};

// A window of the program's kind, never seen: a normal window, kept out
// of task bars and pagers, its icon (where a window manager draws one)
// far off the screen.
void MakeUnseen(xcb_connection_t* connection, xcb_window_t probe) {
  constexpr std::uint32_t kStateHint = 1U << 1, kIconPositionHint = 1U << 4, kIconic = 3;
  constexpr std::int32_t kFarOff = -30000;
  const std::uint32_t hints[9] = {
      kStateHint | kIconPositionHint,      0, kIconic, 0, 0, static_cast<std::uint32_t>(kFarOff),
      static_cast<std::uint32_t>(kFarOff), 0, 0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, probe, XCB_ATOM_WM_HINTS,
                      XCB_ATOM_WM_HINTS, 32, 9, hints);
  const xcb_atom_t type = Atom(connection, "_NET_WM_WINDOW_TYPE_NORMAL");
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, probe,
                      Atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &type);
  const xcb_atom_t states[] = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                               Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, probe, Atom(connection, "_NET_WM_STATE"),
                      XCB_ATOM_ATOM, 32, 2, states);
}

// The frame a window manager gives a normal window, asked of it with a
// window that is never seen (the probe): first through the question before
// the map (_NET_REQUEST_FRAME_EXTENTS). Where no answer comes, a window
// manager that can keep a window iconic, and tells frames, frames the probe
// mapped as an icon, no frame of which shows (kwin, fluxbox, fvwm tell their
// frame only so); one that cannot (i3; mutter, which answers) would show it,
// and is not asked that way.
std::optional<QMargins> FrameOfProbe(xcb_connection_t* connection, xcb_window_t root,
                                     xcb_window_t probe) {
  const auto answer = [&] { return FrameExtents(connection, probe).has_value(); };
  const bool answers = Supports(connection, root, "_NET_REQUEST_FRAME_EXTENTS");
  const bool iconifies = Supports(connection, root, "_NET_WM_ACTION_MINIMIZE") &&
                         Supports(connection, root, "_NET_FRAME_EXTENTS");
  SendToWindowManager(connection, root, probe, "_NET_REQUEST_FRAME_EXTENTS", {});
  if (answers || !iconifies) {
    // The patience starts once the window manager has come to a request
    // sent after the question (its redirected resize of the probe), so
    // that a busy machine makes it no shorter.
    const std::uint32_t size[] = {2, 2};
    xcb_configure_window(connection, probe, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         size);
    xcb_flush(connection);
    const auto resized = [&] {
      const auto reply =
          Own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, probe), nullptr));
      return answer() || (reply && reply->width == 2);
    };
    if (!AwaitUntil(resized, kBusy)) return std::nullopt;
    if (AwaitUntil(answer, kOutOfOrder)) return FrameExtents(connection, probe);
    if (!iconifies) return std::nullopt;
  }
  MakeUnseen(connection, probe);
  xcb_map_window(connection, probe);
  xcb_flush(connection);
  const auto managed = [&] { return answer() || HasProperty(connection, probe, "WM_STATE"); };
  if (!AwaitUntil(managed, kBusy)) return std::nullopt;
  AwaitUntil(answer, kFrameAfterState);
  return FrameExtents(connection, probe);
}

void SetOverrideRedirect(const QWindow& window, bool on) {
  xcb_connection_t* connection = Connection();
  if (!connection) return;
  const std::uint32_t value = on ? 1 : 0;
  xcb_change_window_attributes(connection, static_cast<xcb_window_t>(window.winId()),
                               XCB_CW_OVERRIDE_REDIRECT, &value);
}

// Ends a loop when the answer to a selection request of the requestor's
// comes.
class TAnswerWait : public QAbstractNativeEventFilter {
 public:
  TAnswerWait(xcb_window_t requestor, QEventLoop& loop) : requestor_(requestor), loop_(loop) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY) return false;
    if (reinterpret_cast<const xcb_selection_notify_event_t*>(event)->requestor != requestor_)
      return false;
    loop_.quit();
    return true;
  }

 private:
  xcb_window_t requestor_;
  QEventLoop& loop_;
};

// freedesktop.org's clipboard manager protocol: the manager is asked to
// save the clipboard (SAVE_TARGETS, no list: every target), takes what it
// wants from the program, and answers. The program's loop answers its
// requests meanwhile.
void AskManagerToSave(xcb_connection_t* connection, xcb_atom_t manager,
                      std::chrono::milliseconds patience) {
  const xcb_window_t requestor = xcb_generate_id(connection);
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, requestor, Root(connection), 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  QEventLoop loop;
  TAnswerWait wait(requestor, loop);
  qGuiApp->installNativeEventFilter(&wait);
  xcb_convert_selection(connection, requestor, manager, Atom(connection, "SAVE_TARGETS"),
                        Atom(connection, "VELMORA_SAVED"), XCB_CURRENT_TIME);
  xcb_flush(connection);
  QTimer::singleShot(patience, &loop, &QEventLoop::quit);
  loop.exec();
  qGuiApp->removeNativeEventFilter(&wait);
  xcb_destroy_window(connection, requestor);
  xcb_flush(connection);
}

}  // namespace

namespace TX11 {

void HandClipboardToManager(std::chrono::milliseconds patience) {
  xcb_connection_t* connection = Connection();
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!connection || !clipboard) return;
  if (clipboard->ownsClipboard()) {
    const xcb_atom_t manager = Atom(connection, "CLIPBOARD_MANAGER");
    const auto owner = Own(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, manager), nullptr));
    if (owner && owner->owner != XCB_WINDOW_NONE) AskManagerToSave(connection, manager, patience);
  }
  // Owning neither, Qt does not ask the manager again as it ends.
  for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection})
    if (mode == QClipboard::Clipboard ? clipboard->ownsClipboard() : clipboard->ownsSelection())
      clipboard->clear(mode);
}

std::optional<QMargins> ExpectedFrame() {
  xcb_connection_t* connection = Connection();
  if (!connection) return std::nullopt;
  const xcb_window_t root = Root(connection);
  if (!WindowManagerRuns(connection, root)) return QMargins();
  // The frame is asked of a window of its own, so that the program's own
  // window is made where it belongs and asks for no move.
  const xcb_window_t probe = xcb_generate_id(connection);
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
  const auto extents = FrameOfProbe(connection, root, probe);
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
