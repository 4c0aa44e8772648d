// The program's window with an item that fails chosen (FailingWindow.hpp),
// for a click to bring up the error box. Its file is named FEECALC.TEST.exe,
// whose application title is "Feecalc".
// Usage: FEECALC.TEST (under Wine, on an X server)
#include "FailingWindow.hpp"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  CreateFailingWindow(application);
  return application.Run();
}
