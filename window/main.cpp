#include "toolkit/TApplication.hpp"
#include "window/Pictures.hpp"
#include "window/Velmora.hpp"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  application.SetIcon(WindowIcon());
  application.CreateForm(Form1);
  return application.Run();
}
