// What assistive technology is told of the program's controls, through the
// Windows accessibility interfaces (Microsoft Active Accessibility, which
// UI Automation reads too). Windows' own controls tell their role, value
// and states themselves; these add what each is for:
// - a control's name and description (its unit, a window's purpose), which
//   Windows keeps for the control's window (dynamic annotation);
// - a caption that is a heading, described as one;
// - the calculate button is Windows' own button, so a push button named by
//   its window's text, whose default action clicks it.
// What only a screen reader can say is how it reads these.
#pragma once

#include <string>

class TCaptionedControl;
class TControl;
class TEdit;
class TForm;
class TSpeedButton;

namespace TAccessible {

// Makes a caption a heading.
void SetHeading(TCaptionedControl& caption);

// What a control is called and what qualifies it; without a name it keeps
// the one Windows gives it (a window's caption, a button's text).
void Describe(TControl& control, const std::string& name, const std::string& description);

// The window's purpose is its description (Describe), which a screen reader
// reads with the window's name when the window becomes active.
void AnnouncePurpose(TForm& window);

// After each click of the button, has the field's new text told, with its
// name before it and its unit after it, without moving the focus; a blank
// field is not told. Call it after the button's own handler is bound.
void AnnounceAfter(TSpeedButton& button, const TEdit& field);

}  // namespace TAccessible
