// A push button with a picture and no caption, in the face color with a
// raised two-pixel bevel (sunken while pressed). It takes no focus and has
// no key, so only the mouse presses it: the left button, pressed over it; it
// is a click when released over it. It is a window of its own, Windows' own
// button drawn by itself, so that assistive technology finds a push button
// named by its hint, whose default action clicks. It shows its tool-tip
// (THintWindow) and the cursor it is given.
// What a click does is the window's handler (OnClick, run through TGuard).
#pragma once

#include <memory>
#include <string>

#include "TBitmap.hpp"
#include "TControl.hpp"
#include "TNotifyEvent.hpp"
#include "TScreen.hpp"

class TForm;

class THintWindow;
struct _IMAGELIST;

class TSpeedButton : public TControl {
 public:
  TSpeedButton(TForm* owner, TBounds bounds);
  ~TSpeedButton() override;

  // The picture's bottom-left pixel gives its transparent color.
  void SetGlyph(const TBitmap& glyph);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  void SetCursor(TCursor cursor);

  TNotifyEvent OnClick;

 protected:
  bool Message(unsigned message, std::uintptr_t wParam, std::intptr_t lParam,
               std::intptr_t& result) override;
  void DrawItem(HDC__* dc) override;

 private:
  // Whether a point of the client area lies on the button.
  bool Over(std::intptr_t lParam) const;
  void SetPressed(bool pressed);

  std::string hint_;
  HICON__* cursor_ = nullptr;
  _IMAGELIST* glyph_ = nullptr;
  std::unique_ptr<THintWindow> hintWindow_;
  bool tracking_ = false;  // the left button went down on it and is still down
  bool pressed_ = false;   // drawn sunken
};
