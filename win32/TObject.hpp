// The root of the toolkit's objects: what raises an event and is handed to
// its handler, which may ignore it.
#pragma once

class TObject {
 public:
  virtual ~TObject() = default;
};
