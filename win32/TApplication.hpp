// The application object: it forms the application title from the program
// file's name, makes the application's own window (of no size, carrying the
// program's one task-bar entry with the title and the icon, and owning the
// forms), owns the forms, runs the event loop, and reports what the
// handlers' error guard catches (TGuard) in the error box (TErrorBox),
// after ending the mode of the window that holds the mouse. It tells the
// process's number format of the system's regional settings at start and
// when they change. The loop ends when the main form is closed; at log-off
// the program ends at once. The exit code is 0.
// Drawing, focus and accessibility are the controls' own.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "TBitmap.hpp"
#include "TColor.hpp"
#include "TControl.hpp"
#include "TForm.hpp"

class TApplication : public TControl {
 public:
  // The command line is not read: the program takes no arguments.
  TApplication(int& argc, char** argv);
  ~TApplication() override;

  static TApplication* Instance();

  // "C:\Programs\FEECALC.EXE" -> "Feecalc", "fee.calc.exe" -> "fee".
  static std::string TitleFromPath(const std::string& path);
  const std::string& Title() const { return title_; }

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

  // A form's window is going: the main form's ends the loop.
  void FormDestroyed(TForm& form);

 protected:
  bool Message(unsigned message, std::uintptr_t wParam, std::intptr_t lParam,
               std::intptr_t& result) override;

 private:
  void HandleException(std::exception_ptr error);

  std::string title_;
  std::vector<std::unique_ptr<TForm>> forms_;
  HICON__* icon_ = nullptr;
};
