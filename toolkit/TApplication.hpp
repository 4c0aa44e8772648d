// The application object: it starts the toolkit (TStartUp), takes the icon,
// owns the forms, runs the event loop, and reports what the error guard
// catches (TGuard) in the error box (TErrorBox), after ending the mode of the
// control that holds the mouse. It tells the process's number format of the
// system's regional settings at start and when they change. Termination
// signals end the loop as closing the main window does; X11 selection
// requests that are malformed never reach Qt (TSelectionGuard).
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QString>
#include <exception>
#include <memory>
#include <vector>

#include "toolkit/TStartUp.hpp"

class TApplication : private TStartUp, public QApplication {
 public:
  TApplication(int& argc, char** argv);
  ~TApplication() override;

  static TApplication* Instance();

  static QString TitleFromPath(const QString& path) { return TStartUp::TitleFromPath(path); }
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

  // The tool-tips' settings (THint), as the application's.
  int HintPause() const;
  int HintHidePause() const;
  void SetHintHidePause(int ms);
  void SetHintColor(const QColor& color);

  bool notify(QObject* receiver, QEvent* event) override;

 protected:
  bool event(QEvent* event) override;

 private:
  void HandleException(std::exception_ptr error);

  std::vector<std::unique_ptr<QWidget>> forms_;
  QPointer<QWidget> pressed_;  // the widget that took the last mouse press
};
