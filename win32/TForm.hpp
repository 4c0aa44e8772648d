// A top-level window whose client area holds the controls: Windows' own
// frame with a title bar, a resizable border, a system menu, a minimise
// and a maximise button, owned by the application's window (so with no
// task-bar entry of its own). Its outer rectangle, frame included, is the
// program's to set: the top-left corner in device pixels, the size in
// 96-dpi units scaled to the monitor it is on, and scaled again, with every
// control, when it moves to a monitor of another resolution.
// Tab and Shift+Tab move the focus through the order the window gives;
// nothing else of the keyboard is the form's.
// A window may be built from its description (formlayout), as TFormBuild
// builds it; the window finds its controls by name (Control).
// The controls are the window's; the loop is the application's.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "FormLayout.hpp"

#include "TBitmap.hpp"
#include "TControl.hpp"
#include "TFormBuild.hpp"
#include "TNotifyEvent.hpp"

struct HICON__;

class TForm : public TControl {
 public:
  TForm();
  // Throws std::invalid_argument where the description asks for what no
  // control of its kind can be.
  explicit TForm(const formlayout::TFormLayout& layout);
  ~TForm() override;

  // The description the window was built from (empty without one).
  const formlayout::TFormLayout& Layout() const { return layout_; }
  // The control of that name and class; throws std::invalid_argument if the
  // window has none.
  template <class T>
  T* Control(std::string_view name) const {
    T* control = dynamic_cast<T*>(ControlNamed(name));
    if (!control)
      throw std::invalid_argument("the control " + std::string(name) + " is of another kind");
    return control;
  }
  TControl* ControlNamed(std::string_view name) const;

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  void SetIcon(const TBitmap& icon);
  void SetBounds(TBounds outer);
  // The control that takes the focus when the window is shown or activated
  // and no control has it.
  void SetActiveControl(TControl* control) { activeControl_ = control; }
  // The order Tab goes through the controls; after the last, the first.
  void SetTabOrder(std::initializer_list<TControl*> controls) { tabOrder_ = controls; }
  void SetTabOrder(const std::vector<TControl*>& controls) { tabOrder_ = controls; }

  // Shows the window in its place and gives the focus to its active control.
  void Show();
  // Moves the focus as Tab (or Shift+Tab) does, if the focus is in the
  // window: true if it did.
  bool Tab(bool backwards);

  TNotifyEvent OnCreate;

 protected:
  // Runs OnCreate inside the error guard.
  void DoCreate();

  bool Message(unsigned message, std::uintptr_t wParam, std::intptr_t lParam,
               std::intptr_t& result) override;

 private:
  // The outer rectangle in device pixels at the window's resolution.
  void Place();
  void Rescale(int dpi, const void* suggested);

  TBounds outer_{};
  int dpi_ = 96;
  TControl* activeControl_ = nullptr;
  HWND__* focused_ = nullptr;  // the control that had the focus when the window was left
  std::vector<TControl*> tabOrder_;
  HICON__* icon_ = nullptr;
  formlayout::TFormLayout layout_;
  // The controls made from the description, the window's own: they go
  // before the window does.
  std::vector<std::unique_ptr<TControl>> made_;
  formbuild::TControlsByName controls_;
};
