// The error guard at the event boundary: every handler runs through it, and
// an exception it throws goes to the reporter the application installs (the
// error box) instead of unwinding through Qt, which cannot carry one. What the report looks like is
// the reporter's; the guard only catches and hands over.
#pragma once

#include <QEvent>
#include <exception>
#include <functional>

#include "TNotifyEvent.hpp"

namespace TGuard {

using Reporter = std::function<void(std::exception_ptr)>;

// Who hears of an exception; without one, it is dropped.
void SetReporter(Reporter reporter);

// Runs a handler, if there is one, with the control that raised the event;
// what it throws is reported, and the caller goes on. Every handler runs so:
// this is the program's one place that catches.
void Fire(const TNotifyEvent& handler, TObject* sender);

// The event a control that holds the mouse receives when an error ends its
// mode: a pressed button shows unpressed, and the release is no click.
QEvent::Type CancelModeEvent();

}  // namespace TGuard
