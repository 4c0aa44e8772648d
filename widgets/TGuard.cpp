#include "TGuard.hpp"

namespace TGuard {

namespace {

Reporter& TheReporter() {
  static Reporter reporter;
  return reporter;
}

}  // namespace

void SetReporter(Reporter reporter) {
  TheReporter() = std::move(reporter);
}

void Fire(const TNotifyEvent& handler, TObject* sender) {
  if (!handler) return;
  try {
    handler(sender);
  } catch (...) {
    if (TheReporter()) TheReporter()(std::current_exception());
  }
}

QEvent::Type CancelModeEvent() {
  // Registered on the first call only, so later calls compare the same number.
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

}  // namespace TGuard
