/*
 * Registers one custom Qt event type on the first call and returns that same type afterwards.
 */
#include "TCancelMode.hpp"

QEvent::Type CancelModeEvent() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}
