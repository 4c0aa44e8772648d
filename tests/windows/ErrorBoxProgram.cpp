// The program's window with one more item, "3,5", chosen: a click on the
// calculate button makes the conversion fail, and the error box comes up
// through the program's own handlers and guard. Its file is named
// FEECALC.TEST.exe, whose application title is "Feecalc".
// Usage: FEECALC.TEST (under Wine, on an X server)
#include "Pictures.hpp"
#include "TApplication.hpp"
#include "Velmora.hpp"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  application.SetIcon(WindowIcon());
  TForm1* Form1 = nullptr;
  application.CreateForm(Form1);
  Form1->ComboBox1->Items().Add("3,5");
  Form1->ComboBox1->SetItemIndex(Form1->ComboBox1->Items().Count() - 1);
  return application.Run();
}
