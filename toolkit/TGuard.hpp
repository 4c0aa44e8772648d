// The error guard at the event boundary: every handler, and every piece of
// the toolkit's own code the platform calls back, runs through it, and an
// exception thrown there goes to the reporter the application installs (the
// error box) instead of unwinding through the platform, which cannot carry
// one. What the report looks like is the reporter's; the guard only catches
// and hands over. This is the program's one place that catches.
#pragma once

#include <exception>
#include <functional>

#include "TNotifyEvent.hpp"

namespace TGuard {

using Reporter = std::function<void(std::exception_ptr)>;

// Who hears of an exception; without one, it is dropped. Gives back who did.
Reporter SetReporter(Reporter reporter);

// Runs a handler, if there is one, with the object that raised the event;
// what it throws is reported, and the caller goes on.
void Fire(const TNotifyEvent& handler, TObject* sender);

// The same for the toolkit's own code at the boundary.
void Run(const std::function<void()>& code);

}  // namespace TGuard
