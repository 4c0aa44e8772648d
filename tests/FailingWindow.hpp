// The program's window, with its icon, and one more item, "3,5", chosen,
// which is no count: a click on the calculate button makes the conversion
// fail, and the error box comes up through the program's own handlers and
// guard. For the programs that show that box on each edition's screen.
#pragma once

#include "Pictures.hpp"
#include "TApplication.hpp"
#include "Velmora.hpp"

inline TForm1* CreateFailingWindow(TApplication& application) {
  application.SetIcon(WindowIcon());
  TForm1* Form1 = nullptr;
  application.CreateForm(Form1);
  Form1->ComboBox1->Items().Add("3,5");
  Form1->ComboBox1->SetItemIndex(Form1->ComboBox1->Items().Count() - 1);
  return Form1;
}
