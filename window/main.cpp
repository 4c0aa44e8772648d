#include <cstdio>
#include <exception>
#include <string_view>

#include "toolkit/TApplication.hpp"
#include "window/Pictures.hpp"
#include "window/Velmora.hpp"

int main(int argc, char** argv) {
  // The program takes no arguments; these two answer as Linux users expect,
  // and anything else is ignored.
  const std::string_view option = argc > 1 ? argv[1] : "";
  if (option == "--version") return std::puts("velmora " VELMORA_VERSION) < 0;
  if (option == "--help")
    return std::puts("Usage: velmora (no arguments): the registration fee calculator") < 0;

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
