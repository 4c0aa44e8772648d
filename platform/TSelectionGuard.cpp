#include "TSelectionGuard.hpp"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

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

QByteArray AtomName(xcb_connection_t* connection, xcb_atom_t atom) {
  const TReply<xcb_get_atom_name_reply_t> reply(
      xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr),
      &std::free);
  if (!reply) return {};
  return QByteArray(xcb_get_atom_name_name(reply.get()),
                    xcb_get_atom_name_name_length(reply.get()));
}

struct TPair {
  xcb_atom_t target;
  xcb_atom_t property;
};
static_assert(sizeof(TPair) == 8, "a pair is two atoms, as the property holds them");

// A MULTIPLE request's list, as the requestor's property held it when it
// was read: its type and its pairs.
struct TList {
  xcb_atom_t type;
  std::vector<TPair> pairs;
};

// One converted target: its type, its format (8 or 32) and its bytes.
struct TData {
  xcb_atom_t type;
  std::uint8_t format;
  QByteArray bytes;
};

class TGuard : public QAbstractNativeEventFilter {
 public:
  explicit TGuard(xcb_connection_t* connection)
      : connection_(connection),
        multiple_(Atom(connection, "MULTIPLE")),
        atomPair_(Atom(connection, "ATOM_PAIR")),
        incr_(Atom(connection, "INCR")),
        targets_(Atom(connection, "TARGETS")),
        utf8_(Atom(connection, "UTF8_STRING")),
        text_(Atom(connection, "TEXT")),
        clipboard_(Atom(connection, "CLIPBOARD")) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_SELECTION_REQUEST) return false;
    const auto& request = *reinterpret_cast<const xcb_selection_request_event_t*>(event);
    if (request.requestor == XCB_WINDOW_NONE) return true;  // nobody to answer
    if (request.target == multiple_)
      AnswerMultiple(request);
    else if (request.target == incr_)
      Answer(request, XCB_ATOM_NONE);
    else
      return false;  // Qt's
    return true;
  }

 private:
  // A target the program may answer: INCR is a way of sending, and MULTIPLE
  // inside MULTIPLE is forbidden.
  bool IsTarget(xcb_atom_t target) const {
    return target != XCB_ATOM_NONE && target != incr_ && target != multiple_;
  }

  // MULTIPLE's list is the requestor's property: pairs of a target and a
  // property, as atoms (type ATOM_PAIR, or ATOM as some clients write it),
  // a few of them, each target one the program may answer. It is read once:
  // other clients may change it while it is read, and what is answered is
  // what was judged.
  std::optional<TList> SoundList(const xcb_selection_request_event_t& request) const {
    if (request.property == XCB_ATOM_NONE) return {};
    const auto cookie = xcb_get_property(connection_, 0, request.requestor, request.property,
                                         XCB_GET_PROPERTY_TYPE_ANY, 0, 2 * kMostPairs);
    const TReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection_, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32 || reply->bytes_after != 0) return {};
    if (reply->type != atomPair_ && reply->type != XCB_ATOM_ATOM) return {};
    const std::uint32_t atoms = reply->value_len;
    if (atoms == 0 || atoms % 2 != 0) return {};
    const auto* list = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    TList sound{reply->type, {}};
    for (std::uint32_t i = 0; i < atoms; i += 2) {
      if (!IsTarget(list[i])) return {};
      sound.pairs.push_back({list[i], list[i + 1]});
    }
    return sound;
  }

  // What the program has selected (PRIMARY) or copied (CLIPBOARD), where
  // it still owns it.
  const QMimeData* Offered(xcb_atom_t selection) const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (selection == XCB_ATOM_PRIMARY && clipboard->ownsSelection())
      return clipboard->mimeData(QClipboard::Selection);
    if (selection == clipboard_ && clipboard->ownsClipboard())
      return clipboard->mimeData(QClipboard::Clipboard);
    return nullptr;
  }

  // The targets Qt offers for the same data: each format by its name, a
  // text also as UTF8_STRING, STRING and TEXT (ICCCM's STRING is Latin-1),
  // and the list itself. A target that needs more than one request (INCR),
  // or that only Qt knows (TIMESTAMP), is not converted here.
  std::optional<TData> Convert(const QMimeData& offered, xcb_atom_t target) const {
    const std::uint32_t largest = xcb_get_maximum_request_length(connection_) * 4 - 100;
    std::optional<TData> data;
    if (target == targets_) {
      std::vector<xcb_atom_t> atoms;
      for (const QString& format : offered.formats())
        atoms.push_back(Atom(connection_, qPrintable(format)));
      if (offered.hasText()) atoms.insert(atoms.end(), {utf8_, XCB_ATOM_STRING, text_});
      atoms.insert(atoms.end(), {targets_, multiple_});
      data = TData{XCB_ATOM_ATOM, 32,
                   QByteArray(reinterpret_cast<const char*>(atoms.data()),
                              static_cast<qsizetype>(atoms.size() * sizeof(xcb_atom_t)))};
    } else if (target == utf8_ && offered.hasText()) {
      data = TData{target, 8, offered.text().toUtf8()};
    } else if ((target == XCB_ATOM_STRING || target == text_) && offered.hasText()) {
      data = TData{target, 8, offered.text().toLatin1()};
    } else if (const QString name = QString::fromLatin1(AtomName(connection_, target));
               !name.isEmpty() && offered.hasFormat(name)) {
      data = TData{target, 8, offered.data(name)};
    }
    if (data && static_cast<std::uint32_t>(data->bytes.size()) > largest) return {};
    return data;
  }

  // ICCCM 2.6.2: each pair converted into its property on the requestor's
  // window, a pair that failed given None in the list, which is then
  // written back.
  void AnswerMultiple(const xcb_selection_request_event_t& request) const {
    std::optional<TList> list = SoundList(request);
    const QMimeData* offered = Offered(request.selection);
    if (!list || !offered) return Answer(request, XCB_ATOM_NONE);
    bool failed = false;
    for (TPair& pair : list->pairs) {
      const std::optional<TData> data =
          pair.property == XCB_ATOM_NONE ? std::nullopt : Convert(*offered, pair.target);
      if (!data) {
        pair.property = XCB_ATOM_NONE;
        failed = true;
        continue;
      }
      xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, pair.property,
                          data->type, data->format,
                          static_cast<std::uint32_t>(data->bytes.size() / (data->format / 8)),
                          data->bytes.constData());
    }
    if (failed)
      xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                          list->type, 32, static_cast<std::uint32_t>(list->pairs.size() * 2),
                          list->pairs.data());
    Answer(request, request.property);
  }

  // The SelectionNotify that ends a request: without a property where it is
  // refused.
  void Answer(const xcb_selection_request_event_t& request, xcb_atom_t property) const {
    xcb_selection_notify_event_t notify = {};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = property;
    char event[32] = {};  // what the server sends is 32 bytes long
    std::memcpy(event, &notify, sizeof notify);
    xcb_send_event(connection_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, event);
    xcb_flush(connection_);
  }

  xcb_connection_t* connection_;
  xcb_atom_t multiple_, atomPair_, incr_, targets_, utf8_, text_, clipboard_;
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
