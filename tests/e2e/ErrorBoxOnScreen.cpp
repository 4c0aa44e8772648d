// The program's window with an item that fails chosen (FailingWindow.hpp),
// and the calculate button clicked once the window shows: the error box
// stands on the screen until it is closed.
// Usage: error-box-on-screen (on an X server)
#include <QTimer>

#include "FailingWindow.hpp"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  TForm1* Form1 = CreateFailingWindow(application);
  QTimer::singleShot(0, Form1, [Form1] { Form1->SpeedButton1->click(); });
  return application.Run();
}
