// What must be in place before Qt starts, and what Qt says until the event
// loop runs and after:
// - the title, from the program file's name, and the arguments Qt gets:
//   none of the command line, only the title as the instance name and the
//   window system to try first;
// - the process's environment for Qt, which may say anything: standard
//   streams open, the termination signals taken, the program's own font
//   configuration or a user's that is a file, an accessibility bus that
//   answers or none (TAccessibilityBus) and no session bus, a
//   runtime folder of its own where the session has none it may use, scales
//   from 0.25 to 16, a screen that exists, no input method, no fatal
//   warnings, SIGPIPE ignored; what cannot be mended ends the start with a
//   line that names the cause, and exit 1;
// - Qt's messages: until the window shows they are held back, and a fatal
//   one becomes the program's line that names the cause, and exit 1; from
//   then on they take their usual way, and the loss of the display ends the
//   program with one line and exit 0.
// What a library writes to standard error itself is not Qt's message and
// stays: a display that refuses the connection has libxcb say
// "Authorization required, ..." before the program's line.
// The application object, the window and the loop are others'.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class TStartUp {
 public:
  // `faces` are the font families the program's windows use: fontconfig
  // offers only these (TFontConfig).
  TStartUp(int argc, char** argv, const QStringList& faces);

  // The program file's name after its last separator, cut at its first full
  // stop, every character after the first in lower case:
  //   "/opt/FEECALC.EXE" -> "Feecalc", "fee.calc.exe" -> "fee", "FEECALC" -> "Feecalc"
  static QString TitleFromPath(const QString& path);

  // Once Qt runs: no screen, or a display whose scale no window fits, ends
  // the program at once, with one line and exit code 1.
  static void CheckScreen(bool present);
  static void CheckScale(double scale);
  // Once the window shows, Qt's messages take their usual way but one.
  static void Running();

  QString title;
  QByteArray titleBytes;
  int argc = 0;
  std::vector<char*> argv;  // what Qt gets, ending in a null pointer
};
