// A push button with a picture and no caption, in the face color with a
// raised two-pixel bevel (sunken while pressed). It takes no focus and has
// no key, so only the mouse presses it: the left button, pressed over it; it
// is a click when released over it. It shows its own tool-tip (Hint) and
// the cursor it is given.
// What a click does is the window's handler (OnClick, run through TGuard);
// the tool-tip's timing is THint's.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QPixmap>
#include <optional>

#include "widgets/TBounds.hpp"
#include "widgets/TNotifyEvent.hpp"
#include "widgets/TScreen.hpp"

class TSpeedButton : public QAbstractButton {
 public:
  TSpeedButton(QWidget* parent, TBounds bounds);

  // The picture's bottom-left pixel gives its transparent color.
  void SetGlyph(const QImage& glyph);
  QString Hint() const { return toolTip(); }
  void SetHint(const QString& hint);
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
  // Puts the tool-tip shown for the pointer at `pointer` below the cursor.
  void PlaceToolTip(QPoint pointer) const;

  QPixmap glyph_;
  bool cancelled_ = false;
  std::optional<TCursor> cursor_;
};
