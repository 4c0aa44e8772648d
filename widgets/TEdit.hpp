// A read-only single-line text field: its text can be selected and copied
// but not changed. Entered from the keyboard it selects its whole text;
// clicked, it only places the caret. Its selection is hidden while it does
// not have the focus, and it keeps its background although read-only.
// Its place in the Tab order is the form's; what a reader hears of it is
// TAccessible's.
#pragma once

#include <QLineEdit>
#include <string>

#include "TBounds.hpp"
#include "TColor.hpp"
#include "TControl.hpp"

class TForm;

class TEdit : public QLineEdit, public TControl {
 public:
  // On the owner's client area.
  TEdit(TForm* owner, TBounds bounds, const std::string& text);

  std::string Text() const;
  void SetText(const std::string& text);
  void SetColor(TColor color);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ApplyColor();

  TColor color_ = TColor::clWindow;
  // The selection kept while the window is inactive, to show again on return.
  int hiddenStart_ = -1, hiddenLength_ = 0;
};
