// The event a control that holds the mouse receives when an error ends its
// mode (TApplication sends it): a pressed button shows unpressed, and the
// release is no click.
#pragma once

#include <QEvent>

QEvent::Type CancelModeEvent();
