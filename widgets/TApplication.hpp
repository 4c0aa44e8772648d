// The application object: it starts the process (TStartUp), takes the icon,
// owns the forms, runs the event loop, and reports what the handlers' error
// guard catches (TGuard) in the error box (TErrorBox), after ending the mode
// of the control that holds the mouse. It tells the process's number format
// of the system's regional settings at start and when they change.
// Termination signals end the loop as closing the main window does; X11
// selection requests that are malformed never reach Qt (TSelectionGuard).
// Drawing, focus and accessibility are the controls' own.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>
#include <exception>
#include <memory>
#include <vector>

#include "TBitmap.hpp"
#include "TColor.hpp"

class TStartUp;

// The start-up, made before Qt's application object and ended after it: a
// base that comes first. Its class stays the platform's own, unseen by the
// application's users.
struct TStartUpFirst {
  TStartUpFirst(int argc, char** argv);
  ~TStartUpFirst();
  std::unique_ptr<TStartUp> startUp;
};

class TApplication : private TStartUpFirst, public QApplication {
 public:
  TApplication(int& argc, char** argv);
  ~TApplication() override;

  static TApplication* Instance();

  static QString TitleFromPath(const QString& path);
  QString Title() const;

  void SetIcon(const TBitmap& icon);

  // Builds a form; the application owns it, and the first one is the main form.
  template <class Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>();
    reference = form.get();
    forms_.push_back(std::move(form));
  }

  // Shows the main form and runs the event loop until it is closed.
  int Run();

  // The tool-tips' settings (THint): how long one stays up, its background.
  void SetHintHidePause(int ms);
  void SetHintColor(TColor color);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void HandleException(std::exception_ptr error);

  std::vector<std::unique_ptr<QWidget>> forms_;
  QPointer<QWidget> pressed_;  // the widget that took the last mouse press
};
