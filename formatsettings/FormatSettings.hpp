// The process's number format: the decimal separator of every conversion
// between numbers and texts. It follows the system's regional settings,
// which the application reports at start-up and whenever the system announces a
// change, until the program fixes it: then it stays, whatever the system
// says later. Standard C++ only; the fee library reads it, the application
// reports the system's, the window fixes it. Nothing here converts.
//
//   SetSystemSeparator(',')  -> DecimalSeparator() == ','
//   FixDecimalSeparator('.'); SetSystemSeparator(',')  -> DecimalSeparator() == '.'
#pragma once

namespace formatsettings {

// "." until the system or the program says otherwise.
char DecimalSeparator();

// The system's separator, at start-up or after it changed: taken unless the
// program has fixed its own.
void SetSystemSeparator(char separator);

// The program's separator, for the rest of the run.
void FixDecimalSeparator(char separator);

// The whole state, for tests that change it and must put it back.
struct State {
  char separator = '.';
  bool fixed = false;
};
State Current();
void Restore(State state);

}  // namespace formatsettings
