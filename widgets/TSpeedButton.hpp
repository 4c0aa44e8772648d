// A push button with a picture and no caption, in the face color with a
// raised two-pixel bevel (sunken while pressed). It takes no focus and has
// no key, so only the mouse presses it: the left button, pressed over it; it
// is a click when released over it. It shows its own tool-tip (Hint) and
// the cursor it is given.
// What a click does is the window's handler (OnClick, run through TGuard);
// the tool-tip's timing is THint's.
#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <string>

#include "TBitmap.hpp"
#include "TBounds.hpp"
#include "TControl.hpp"
#include "TNotifyEvent.hpp"
#include "TScreen.hpp"

class TForm;

class TSpeedButton : public QAbstractButton, public TControl {
 public:
  // On the owner's client area.
  TSpeedButton(TForm* owner, TBounds bounds);

  // The picture's bottom-left pixel gives its transparent color.
  void SetGlyph(const TBitmap& glyph);
  std::string Hint() const;
  void SetHint(const std::string& hint);
  void SetCursor(TCursor cursor);

  TNotifyEvent OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  // Ends a press in progress (TGuard's cancel-mode event): the button shows
  // unpressed and the release that follows is no click.
  void CancelMode();
  // Where the picture's top-left pixel lies, unpressed or pressed.
  QPoint GlyphOrigin() const;

  QPixmap glyph_;
  bool cancelled_ = false;
};
