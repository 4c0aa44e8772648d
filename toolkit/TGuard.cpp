/*
 * Holds one reporter for the whole program; Fire goes through Run, which hands it what the code
 * throws.
 */
#include "TGuard.hpp"

#include <utility>

namespace TGuard {

namespace {

Reporter& TheReporter() {
  static Reporter reporter;
  return reporter;
}

}  // namespace

Reporter SetReporter(Reporter reporter) {
  return std::exchange(TheReporter(), std::move(reporter));
}

void Run(const std::function<void()>& code) {
  try {
    code();
  } catch (...) {
    if (TheReporter()) TheReporter()(std::current_exception());
  }
}

void Fire(const TNotifyEvent& handler, TObject* sender) {
  // Calling an empty std::function would throw std::bad_function_call.
  if (handler) Run([&] { handler(sender); });
}

}  // namespace TGuard
