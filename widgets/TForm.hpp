// A top-level window whose client area holds the controls and scrolls: when
// the client area is smaller than the controls' extent, scroll bars appear;
// larger, it shows more of the face. The window is mapped once, with its
// outer frame at the place and size it is given: the window manager tells
// the frame before the window is mapped, and nothing moves or resizes the
// window after. Whatever size the window manager then gives, the window
// takes it, up to the size of all screens together (or its own, where that
// is larger), which it also asks for as its largest: a larger one, which
// any X client can make the window manager give, leaves the controls and
// what is painted at their last size.
// The client area itself never takes the focus.
// A window may be built from its description (formlayout), as TFormBuild
// builds it; the window finds its controls by name (Control).
// The controls are the window's; the frame is the window manager's, asked
// through TX11; the arithmetic of the outer size is TOuterBounds'.
#pragma once

#include <QScrollArea>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "FormLayout.hpp"

#include "TBitmap.hpp"
#include "TBounds.hpp"
#include "TControl.hpp"
#include "TFormBuild.hpp"
#include "TNotifyEvent.hpp"

struct TFont;

class TForm : public QScrollArea, public TControl {
 public:
  TForm();
  // Throws std::invalid_argument where the description asks for what no
  // control of its kind can be.
  explicit TForm(const formlayout::TFormLayout& layout);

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

  // The Qt parent of the window's controls, for the toolkit's own code.
  QWidget* Client() const { return widget(); }

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  void SetIcon(const TBitmap& icon);
  void SetFont(const TFont& font);
  // The outer rectangle, frame included: its top-left corner in device
  // pixels of the screen, its size in 96-dpi units (TOuterBounds).
  void SetBounds(TBounds outer);
  // The control that takes the focus when the window is shown or activated
  // and no control has it.
  void SetActiveControl(TControl* control);
  // The order Tab goes through the controls; after the last, the first.
  void SetTabOrder(std::initializer_list<TControl*> controls);
  void SetTabOrder(const std::vector<TControl*>& controls);

  // The first show makes the window in its place.
  void setVisible(bool visible) override;

  TNotifyEvent OnCreate;

 protected:
  // Runs OnCreate inside the application's error guard.
  void DoCreate();

  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Makes the window where its outer rectangle goes, frame included.
  void MakeInItsPlace();
  // Asks for the outer rectangle with a frame of these extents.
  void Place(QMargins frame);
  // The same with the frame the platform draws, where it tells it.
  void PlaceInsideDecoration();
  // The largest client area the window takes, in Qt's units.
  QSize Largest() const;

  TBounds outer_{};
  QRect asked_;                // in device pixels: the frame's corner, the client's size
  QSize own_;                  // the client's size it asked for, in Qt's units
  bool placePending_ = false;  // the window is yet to be made in its place
  QWidget* activeControl_ = nullptr;
  formlayout::TFormLayout layout_;
  formbuild::TControlsByName controls_;
};
