// An event handler: a member of the window, given the control that raised the
// event, which it may ignore.
#pragma once

#include <functional>

class TObject;

using TNotifyEvent = std::function<void(TObject* Sender)>;
