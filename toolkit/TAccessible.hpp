// What assistive technology is told of the toolkit's controls, through Qt's
// accessibility (its AT-SPI bridge on Linux). Qt's own interfaces would let
// any client type into a read-only field and would show the list's current
// text as its name; these say what each control is for and what it holds:
// - a caption (label, panel): static text, named by its caption, the label of
//   the control it names (FocusControl);
// - a result field: read-only text, named as the window names it, labelled
//   by the captions that name it, its text readable in one run;
// - the list: a combo box named by its prompt, its selected item as its
//   value and text, its items as children (the selected one in state
//   "selected"), each with a Press action that chooses it as the user does.
// The form is a window named by its caption; the calculate button keeps
// Qt's push-button interface, its tool-tip as its description.
#pragma once

#include <QString>

class TComboBox;

namespace TAccessible {

// Makes Qt build these interfaces for the toolkit's controls. It must come
// before the first control is made: Qt keeps the interface it made first.
void Install();

// Tells assistive technology that the list's text, its selected item's,
// changed from `before`.
void TextChanged(TComboBox& combo, const QString& before);

}  // namespace TAccessible
