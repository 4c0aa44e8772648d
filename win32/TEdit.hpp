// A read-only single-line text field: its text can be selected and copied
// (Ctrl+C) but not changed. Entered from the keyboard it selects its whole
// text (the form's Tab does); clicked, it only places the caret. Its
// selection is hidden while it does not have the focus, and it keeps its
// ground although read-only.
// Its place in the Tab order is the form's.
#pragma once

#include <string>

#include "TColor.hpp"
#include "TControl.hpp"

class TForm;

class TEdit : public TControl {
 public:
  TEdit(TForm* owner, TBounds bounds, const std::string& text);

  std::string Text() const;
  void SetText(const std::string& text);
  void SetColor(TColor color);

 protected:
  HBRUSH__* ControlColor(HDC__* dc) override;

 private:
  TColor color_ = TColor::clWindow;
};
