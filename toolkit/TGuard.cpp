/*
 * Runs handlers so that what they throw goes to one process-wide reporter instead of unwinding
 * into the code that raised the event: Fire goes through Run, and Run through Report.
 */
#include "toolkit/TGuard.hpp"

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

void Report(std::exception_ptr error) {
  // Until a reporter is set, the exception is dropped here.
  if (TheReporter()) TheReporter()(error);
}

void Run(const std::function<void()>& action) {
  try {
    action();
  } catch (...) {
    Report(std::current_exception());
  }
}

void Fire(const TNotifyEvent& handler, QObject* sender) {
  if (handler) Run([&] { handler(sender); });
}

QEvent::Type CancelModeEvent() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

}  // namespace TGuard
