// A top-level window whose client area holds the controls and scrolls: when
// the client area is smaller than the controls' extent, scroll bars appear;
// larger, it shows more of the face. The window opens with its outer frame at
// the place and size it is given, learning the frame from the window manager:
// the place in the screen's device pixels at every resolution, the size in
// 96-dpi units, which grow with the display's.
// The client area itself never takes the focus.
#pragma once

#include <QImage>
#include <QScrollArea>

#include "toolkit/TBounds.hpp"
#include "toolkit/TFont.hpp"
#include "toolkit/TNotifyEvent.hpp"

class TForm : public QScrollArea {
 public:
  TForm();

  // The parent of the window's controls.
  QWidget* Client() const { return widget(); }

  void SetCaption(const QString& caption) { setWindowTitle(caption); }
  void SetIcon(const QImage& icon);
  void SetFont(const TFont& font);
  // The outer rectangle, frame included: its top-left corner in device
  // pixels of the screen, its size in 96-dpi units.
  void SetBounds(TBounds outer);
  // The control that takes the focus when the window is shown or activated
  // and no control has it.
  void SetActiveControl(QWidget* control) { activeControl_ = control; }

  TNotifyEvent OnCreate;

 protected:
  // Runs OnCreate inside the application's error guard.
  void DoCreate();

  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FitOuterSize();

  TBounds outer_{};
  bool outerPending_ = false;  // the size waits for the frame to be known
  bool placePending_ = false;  // the place waits for the window to be shown
  QWidget* activeControl_ = nullptr;
};
