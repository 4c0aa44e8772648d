#include "FormatSettings.hpp"

namespace formatsettings {

namespace {

// The one copy. Everything runs on the event loop's thread.
State gState;

}  // namespace

char DecimalSeparator() {
  return gState.separator;
}

void SetSystemSeparator(char separator) {
  if (!gState.fixed) gState.separator = separator;
}

void FixDecimalSeparator(char separator) {
  gState = {separator, true};
}

State Current() {
  return gState;
}

void Restore(State state) {
  gState = state;
}

}  // namespace formatsettings
