#include "TEdit.hpp"

#include <QEvent>
#include <QFocusEvent>

#include "QtConvert.hpp"
#include "TColorRGB.hpp"
#include "TForm.hpp"

TEdit::TEdit(TForm* owner, TBounds bounds, const std::string& text)
    : QLineEdit(ToQString(text), owner ? owner->Client() : nullptr) {
  setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
  setReadOnly(true);
  setFocusPolicy(Qt::StrongFocus);
  // Qt shows an arrow over read-only fields; the text can still be selected.
  setCursor(Qt::IBeamCursor);
  setCursorPosition(0);
  ApplyColor();
}

std::string TEdit::Text() const {
  return ToString(text());
}

void TEdit::SetText(const std::string& text) {
  setText(ToQString(text));
}

void TEdit::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  ApplyColor();
}

void TEdit::ApplyColor() {
  // The system's text-field color is what a field inherits anyway.
  if (color_ == TColor::clWindow) return;
  QPalette p = palette();
  p.setColor(QPalette::Base, ColorToRGB(color_));
  setPalette(p);
}

void TEdit::changeEvent(QEvent* event) {
  // A system color follows the desktop theme.
  if (event->type() == QEvent::ApplicationPaletteChange) ApplyColor();
  QLineEdit::changeEvent(event);
}

void TEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
      selectAll();
      break;
    case Qt::ActiveWindowFocusReason:
      if (hiddenStart_ >= 0) setSelection(hiddenStart_, hiddenLength_);
      break;
    case Qt::MouseFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
    case Qt::OtherFocusReason:
    case Qt::NoFocusReason:
      break;
  }
  hiddenStart_ = -1;
}

void TEdit::focusOutEvent(QFocusEvent* event) {
  // Qt drops the selection when the focus moves to another control, but
  // keeps it on show when the window loses activation: hide it there too.
  if (event->reason() == Qt::ActiveWindowFocusReason && hasSelectedText()) {
    hiddenStart_ = selectionStart();
    hiddenLength_ = selectionLength();
    deselect();
  }
  QLineEdit::focusOutEvent(event);
}
