#include <cstdio>
#include <exception>

#include "Pictures.hpp"
#include "TApplication.hpp"
#include "Velmora.hpp"

int main(int argc, char** argv) {
  // The program takes no arguments: whatever the command line holds, the
  // window opens (TStartUp keeps it from Qt too).
  TApplication application(argc, argv);
  application.SetIcon(WindowIcon());
  TForm1* Form1 = nullptr;  // the one window; the application owns it
  try {
    application.CreateForm(Form1);
  } catch (const std::exception& error) {  // before the event loop: no box to show it in
    std::fprintf(stderr, "velmora: cannot start: %s\n", error.what());
    return 1;
  }
  return application.Run();
}
