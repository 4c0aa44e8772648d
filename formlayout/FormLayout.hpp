// A window's description, read from its text: the window's caption, place,
// size, font and color, its fonts, every control with its kind, name, place,
// size, font, color and text, the tool-tips and pointers, the item the list
// opens with, and the focus cycle with what each control in it shows and how
// assistive technology names it. Standard C++ only: what a kind of control
// is, and making it, is the toolkit's (TForm); what a field's value is, the
// fee's. The text's form is the description's own (window/Velmora.layout).
//
//   Parse("form 907 159 409 339 window clBtnFace \"Velmora\"\n...", "v").Caption -> "Velmora"
//   Parse("form 907 159 409\n", "v") -> throws ELayoutError
//     "v:1: form takes 7 words (left, top, width, height, font, color, caption), not 4"
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace formlayout {

// A description that cannot be read; the message names the file and line.
class ELayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
};

struct TFontLine {
  std::string Name;
  int Height = 0;  // character height (em size) in pixels
  bool Bold = false;
  std::string Color, Face;
};

struct TControlLine {
  std::string Kind, Name;
  TRect Bounds;
  std::string Font, Color, Text;
  std::string Hint, Cursor;  // empty where it has none
};

struct TFocusLine {
  std::string Control;
  std::string Shows;    // the fee's value it shows, empty for none
  int Write = 0;        // its place in the order of writing (1 first), 0 for none
  std::string NamedBy;  // a caption's control, or the name itself (Named)
  bool Named = false;
  std::string Unit;  // the unit caption's control, empty for none
};

struct TSelection {
  std::string Control, Item;
};

struct TFormLayout {
  std::string Caption;
  TRect Bounds;
  std::string Font, Color;
  std::vector<TFontLine> Fonts;
  std::vector<TControlLine> Controls;  // from the bottom layer up
  std::optional<TSelection> Selected;
  std::vector<TFocusLine> Focus;  // the cycle, from the first

  const TControlLine& Control(std::string_view name) const;
  const TFontLine& FontNamed(std::string_view name) const;
  // What assistive technology calls a control of the focus cycle, and the
  // unit it is told: a caption without its blanks and a closing colon.
  std::string AccessibleName(const TFocusLine& line) const;
  std::string AccessibleUnit(const TFocusLine& line) const;
  // The focus cycle's fields that show a value, in the order of writing.
  std::vector<TFocusLine> InWritingOrder() const;
};

// A caption as a name: "Uw registratiebedrag bedraagt: " -> "Uw registratiebedrag bedraagt".
std::string CaptionAsName(std::string_view caption);

// name is what an error calls the text.
TFormLayout Parse(std::string_view text, const std::string& name);
TFormLayout Read(const std::string& path);

// The description as one line a fact, tab-separated, in a fixed order: what
// another reader of the same file must read from it.
std::string Facts(const TFormLayout& layout);

}  // namespace formlayout
