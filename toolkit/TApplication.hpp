// The application object. It starts the toolkit (the regional decimal
// separator goes to the fee library), forms the application title from the
// program's own file, takes the icon, owns the forms, runs the event loop and
// is the error guard at the event boundary: an exception from any handler
// becomes an error box, and the loop goes on. SIGTERM and SIGINT end the loop
// as closing the main window does.
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "toolkit/TNotifyEvent.hpp"

namespace toolkit_detail {

// What must be in place before Qt starts: the title, and the arguments that
// give it to the window system as the instance name.
struct StartUp {
  StartUp(int argc, char** argv);

  QString title;
  QByteArray titleBytes;
  int argc = 0;
  std::vector<char*> argv;
};

}  // namespace toolkit_detail

class TApplication : private toolkit_detail::StartUp, public QApplication {
 public:
  TApplication(int& argc, char** argv);
  ~TApplication() override;

  static TApplication* Instance();

  // The program file's name after its last separator, cut at its first full
  // stop, every character after the first in lower case:
  //   "/opt/FEECALC.EXE" -> "Feecalc", "fee.calc.exe" -> "fee", "FEECALC" -> "Feecalc"
  static QString TitleFromPath(const QString& path);
  QString Title() const { return title; }

  void SetIcon(const QImage& icon);

  // Builds a form; the application owns it, and the first one is the main form.
  template <class Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>();
    reference = form.get();
    forms_.push_back(std::move(form));
  }

  // Shows the main form and runs the event loop until it is closed.
  int Run();

  // Tool-tips: the delay before one shows and how long it stays up, in ms.
  int HintPause() const { return hintPause_; }
  int HintHidePause() const { return hintHidePause_; }
  void SetHintHidePause(int ms) { hintHidePause_ = ms; }
  void SetHintColor(const QColor& color);

  // Whether a change of the system's regional settings is read again.
  bool UpdateFormatSettings = true;

  // Runs an action; an exception it throws is reported in the error box.
  // Every handler runs so, and notify() catches whatever else escapes an
  // event, so that no exception crosses Qt's own code.
  static void Guard(const std::function<void()>& action);
  static void Fire(const TNotifyEvent& handler, QObject* sender);
  // The error box: the message followed by ".", the title as caption.
  void ShowException(const QString& message);

  bool notify(QObject* receiver, QEvent* event) override;

 protected:
  bool event(QEvent* event) override;

 private:
  void HandleException(std::exception_ptr error);
  void ReadFormatSettings();
  void WatchTerminationSignals();

  std::vector<std::unique_ptr<QWidget>> forms_;
  int hintPause_ = 500;
  int hintHidePause_ = 2500;
  QPointer<QWidget> pressed_;  // the widget that took the last mouse press
};
