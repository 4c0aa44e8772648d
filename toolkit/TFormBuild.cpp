/*
 * Turns a form's layout into a window with working controls. Build sets the window's own
 * properties, then makes the controls and hands each to the caller's adopt. The focus cycle and
 * the accessible names come last, because both find their controls by name through the form. What
 * a control cannot be is refused with std::invalid_argument, which ends the build where it stands,
 * with the earlier steps already done.
 */
#include "TFormBuild.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include "TAccessible.hpp"
#include "TColor.hpp"
#include "TComboBox.hpp"
#include "TEdit.hpp"
#include "TFont.hpp"
#include "TForm.hpp"
#include "TLabel.hpp"
#include "TPanel.hpp"
#include "TScreen.hpp"
#include "TSpeedButton.hpp"

namespace formbuild {
namespace {

// Never returning is what lets Create end in a call to it without a value to return.
[[noreturn]] void Refuse(const formlayout::TControlLine& control, const std::string& what) {
  throw std::invalid_argument(control.Name + ": " + what);
}

TBounds BoundsOf(const formlayout::TRect& r) {
  return {r.Left, r.Top, r.Width, r.Height};
}

TFont FontOf(const formlayout::TFontLine& font) {
  return {font.Face, font.Height, font.Bold, ColorFromName(font.Color)};
}

// A control of the kind the line names, with its place, size, color and text.
TControl* Create(TForm* client, const formlayout::TControlLine& c) {
  const TBounds bounds = BoundsOf(c.Bounds);
  const std::string& text = c.Text;
  // An unknown color name throws here, before any control is made.
  const TColor color = ColorFromName(c.Color);
  // A label and a panel stand in the face color, the list is white, and
  // the button shows no text but its picture.
  const auto only = [&](TColor fixed) {
    if (color != fixed) Refuse(c, "a " + c.Kind + " cannot be " + c.Color);
  };
  if (c.Kind == "TLabel") {
    only(TColor::clBtnFace);
    return new TLabel(client, bounds, text);
  }
  if (c.Kind == "TPanel") {
    only(TColor::clBtnFace);
    return new TPanel(client, bounds, text);
  }
  if (c.Kind == "TEdit") {
    auto* edit = new TEdit(client, bounds, text);
    // An edit is the one kind whose color is free, so it is set and not checked.
    edit->SetColor(color);
    return edit;
  }
  if (c.Kind == "TComboBox") {
    only(TColor::clWhite);
    if (!text.empty()) Refuse(c, "a list's text is its chosen item's");
    return new TComboBox(client, bounds);
  }
  if (c.Kind == "TSpeedButton") {
    only(TColor::clBtnFace);
    if (!text.empty()) Refuse(c, "a speed button has no caption");
    return new TSpeedButton(client, bounds);
  }
  Refuse(c, "no control is of the kind " + c.Kind);
}

void CreateControls(TForm& form, const TAdopt& adopt) {
  const formlayout::TFormLayout& layout = form.Layout();
  for (const formlayout::TControlLine& line : layout.Controls) {
    TControl* control = Create(&form, line);
    // The control is handed over before the checks below, which may throw, so the caller already
    // has it by then.
    adopt(line, control);
    // Fonts are compared by name. A line that names the form's own font skips the cast, so an edit
    // or a list passes here as long as it asks for no other.
    if (line.Font != layout.Font) {
      auto* captioned = dynamic_cast<TCaptionedControl*>(control);
      if (!captioned) Refuse(line, "only a label or a panel takes a font of its own");
      captioned->SetFont(FontOf(layout.FontNamed(line.Font)));
    }
    if (!line.Hint.empty() || !line.Cursor.empty()) {
      auto* button = dynamic_cast<TSpeedButton*>(control);
      if (!button) Refuse(line, "only a speed button shows a tool-tip and a pointer of its own");
      // Hint and pointer are set separately, so a button with only a hint is given no pointer
      // here.
      if (!line.Hint.empty()) button->SetHint(line.Hint);
      if (!line.Cursor.empty()) button->SetCursor(CursorFromName(line.Cursor));
    }
  }
}

void SetFocusCycle(TForm& form) {
  std::vector<TControl*> cycle;
  for (const formlayout::TFocusLine& line : form.Layout().Focus)
    cycle.push_back(form.ControlNamed(line.Control));
  form.SetTabOrder(cycle);
  // The first line of the cycle also gets the initial focus; with an empty cycle no active control
  // is set.
  if (!cycle.empty()) form.SetActiveControl(cycle.front());
}

void NameForAssistiveTechnology(TForm& form) {
  // Each control of the cycle is named by a caption, which then is its one
  // label, or by a name of its own, and qualified by its unit.
  const formlayout::TFormLayout& layout = form.Layout();
  for (const formlayout::TFocusLine& line : layout.Focus) {
    TControl* control = form.ControlNamed(line.Control);
    // Without Named, NamedBy is the name of a label or panel, which is tied to this control; with
    // it, no caption is linked.
    if (!line.Named) form.Control<TCaptionedControl>(line.NamedBy)->SetFocusControl(control);
    TAccessible::Describe(*control, layout.AccessibleName(line), layout.AccessibleUnit(line));
  }
}

}  // namespace

void Build(TForm& form, const TAdopt& adopt) {
  const formlayout::TFormLayout& layout = form.Layout();
  form.SetCaption(layout.Caption);
  form.SetBounds(BoundsOf(layout.Bounds));
  if (ColorFromName(layout.Color) != TColor::clBtnFace)
    throw std::invalid_argument("a window's face is clBtnFace, not " + layout.Color);
  // Set before the controls are made, since CreateControls gives a font only to those that differ
  // from this one.
  form.SetFont(FontOf(layout.FontNamed(layout.Font)));
  CreateControls(form, adopt);
  SetFocusCycle(form);
  NameForAssistiveTechnology(form);
}

// The map's std::less<> lets find take the string_view as it is; a std::string is built only for
// the error message.
TControl* Named(const TControlsByName& controls, std::string_view name) {
  const auto found = controls.find(name);
  if (found == controls.end())
    throw std::invalid_argument("the window has no control " + std::string(name));
  return found->second;
}

}  // namespace formbuild
