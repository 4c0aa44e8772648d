// The tool-tip window of one control: Windows' tool-tip control in the
// classic look, showing a text once the pointer has rested on the control
// for THint::Pause() and hiding it THint::HidePause() later, or when the
// pointer leaves or a button is pressed, on THint::Color().
// When it shows is the tool-tip control's; the settings are THint's.
#pragma once

#include <string>

struct HWND__;

class THintWindow {
 public:
  explicit THintWindow(HWND__* control);
  THintWindow(const THintWindow&) = delete;
  THintWindow& operator=(const THintWindow&) = delete;
  ~THintWindow();

  void SetText(const std::string& text);
  HWND__* Handle() const { return handle_; }

  // Follows the application's settings (THint).
  void ApplySettings();

 private:
  HWND__* control_;
  HWND__* handle_;
};
