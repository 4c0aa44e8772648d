#include "TSelectionGuard.hpp"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The program offers a dozen targets; a list longer than this is no request
// for them.
constexpr std::uint32_t kMostPairs = 64;

template <class Reply>
using TReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const auto cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  const TReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr),
                                              &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

class TGuard : public QAbstractNativeEventFilter {
 public:
  explicit TGuard(xcb_connection_t* connection)
      : connection_(connection),
        multiple_(Atom(connection, "MULTIPLE")),
        atomPair_(Atom(connection, "ATOM_PAIR")),
        incr_(Atom(connection, "INCR")) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_SELECTION_REQUEST) return false;
    const auto& request = *reinterpret_cast<const xcb_selection_request_event_t*>(event);
    if (IsSound(request)) return false;
    Refuse(request);
    return true;
  }

 private:
  // A target the program may answer: INCR is a way of sending, and MULTIPLE
  // inside MULTIPLE is forbidden.
  bool IsTarget(xcb_atom_t target) const {
    return target != XCB_ATOM_NONE && target != incr_ && target != multiple_;
  }

  bool IsSound(const xcb_selection_request_event_t& request) const {
    if (request.requestor == XCB_WINDOW_NONE) return false;
    if (request.target == multiple_) return IsSoundList(request);
    return request.target != incr_;
  }

  // MULTIPLE's list is the requestor's property: pairs of a target and a
  // property, as atoms (type ATOM_PAIR, or ATOM as some clients write it),
  // a few of them, each target one the program may answer.
  bool IsSoundList(const xcb_selection_request_event_t& request) const {
    if (request.property == XCB_ATOM_NONE) return false;
    const auto cookie = xcb_get_property(connection_, 0, request.requestor, request.property,
                                         XCB_GET_PROPERTY_TYPE_ANY, 0, 2 * kMostPairs);
    const TReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection_, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32 || reply->bytes_after != 0) return false;
    if (reply->type != atomPair_ && reply->type != XCB_ATOM_ATOM) return false;
    const std::uint32_t atoms = reply->value_len;
    if (atoms == 0 || atoms % 2 != 0) return false;
    const auto* list = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    for (std::uint32_t i = 0; i < atoms; i += 2)
      if (!IsTarget(list[i])) return false;
    return true;
  }

  void Refuse(const xcb_selection_request_event_t& request) const {
    if (request.requestor == XCB_WINDOW_NONE) return;
    xcb_selection_notify_event_t notify = {};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = XCB_ATOM_NONE;
    char event[32] = {};  // what the server sends is 32 bytes long
    std::memcpy(event, &notify, sizeof notify);
    xcb_send_event(connection_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, event);
    xcb_flush(connection_);
  }

  xcb_connection_t* connection_;
  xcb_atom_t multiple_, atomPair_, incr_;
};

}  // namespace

namespace TSelectionGuard {

void Install() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  static TGuard guard(x11->connection());  // the process has one application
  qGuiApp->installNativeEventFilter(&guard);
}

}  // namespace TSelectionGuard
