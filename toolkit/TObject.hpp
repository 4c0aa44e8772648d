// What raises events: a handler is told the object that raised it, as a
// TObject* (TNotifyEvent's Sender). Every control and form is one.
#pragma once

class TObject {
 public:
  virtual ~TObject() = default;
};
