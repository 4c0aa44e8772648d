#include "TXlib.hpp"

#include <X11/Xlib.h>

namespace {

void (*gHandler)() = nullptr;

int OnInputOutputError(Display*) {
  if (gHandler) gHandler();
  return 0;  // Xlib ends the process then
}

}  // namespace

namespace TXlib {

void OnLostDisplay(void (*handler)()) {
  gHandler = handler;
  XSetIOErrorHandler(OnInputOutputError);
}

}  // namespace TXlib
