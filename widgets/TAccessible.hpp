// What assistive technology is told of the program's controls, through Qt's
// accessibility (its AT-SPI bridge on Linux). Qt's own interfaces would let
// any client type into a read-only field and would show the list's current
// text as its name; these say what each control is for and what it holds:
// - a caption (label, panel): static text, or a heading, named by its
//   caption, the label of the control it names (FocusControl);
// - a result field: read-only text, named as the window names it, labelled
//   by the caption that names it, its text readable in one run;
// - the list: a combo box named by its prompt, its selected item as its
//   value and text, its items as children (the selected one in state
//   "selected"), each with a Press action that chooses it as the user does.
// Every text answers at once for any offset and boundary, with the places of
// its characters on the screen. The form is a window named by its caption;
// the calculate button keeps Qt's push-button interface, its tool-tip as its
// description.
#pragma once

#include <string>

class TCaptionedControl;
class TControl;
class TEdit;
class TForm;
class TSpeedButton;

namespace TAccessible {

// Makes Qt build these interfaces for the program's controls. It must come
// before the first control is made: Qt keeps the interface it made first.
void Install();

// Makes a caption a heading.
void SetHeading(TCaptionedControl& caption);

// What a control is called and what qualifies it (a unit, a window's
// purpose), for a reader; without a name it keeps the one Qt gives it (a
// window's caption).
void Describe(TControl& control, const std::string& name, const std::string& description);

// Has the window's description, what it is for, told with its name when it
// is first activated.
void AnnouncePurpose(TForm& window);

// After each click of the button, has the field's text announced, with its
// name before it and its unit after it, without moving the focus; a blank
// field is not announced. Call it after the button's own handler is bound.
void AnnounceAfter(TSpeedButton& button, const TEdit& field);

}  // namespace TAccessible
