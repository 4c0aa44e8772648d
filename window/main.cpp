#include <cstdio>
#include <exception>

#include "toolkit/TApplication.hpp"
#include "window/Pictures.hpp"
#include "window/Velmora.hpp"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  application.SetIcon(WindowIcon());
  try {
    application.CreateForm(Form1);
  } catch (const std::exception& error) {  // before the event loop: no box to show it in
    std::fprintf(stderr, "velmora: cannot start: %s\n", error.what());
    return 1;
  }
  return application.Run();
}
