// The program's window with one more item, "3,5", chosen, and the calculate
// button clicked once the window shows: the conversion fails and the error
// box stands on the screen, through the program's own handlers and guard,
// until it is closed.
// Usage: error-box-on-screen (on an X server)
#include <QTimer>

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
  QTimer::singleShot(0, Form1, [Form1] { Form1->SpeedButton1->click(); });
  return application.Run();
}
