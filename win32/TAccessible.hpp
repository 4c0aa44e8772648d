// What assistive technology is told of the program's controls, through the
// Windows accessibility interfaces (Microsoft Active Accessibility, which
// UI Automation reads too): each window of the toolkit answers with
// Windows' standard object for it (TAccessibleObject), which tells the
// value and states, with what the program says of it:
// - a control's name and description (its unit, a window's purpose);
// - the calculate button, a window of its own, is a push button named by
//   its hint, whose default action clicks it; the list a combo box whose
//   value is its selected item; labels and panels static text;
// - after a click, the total is told through UI Automation's notification.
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
