// The reader of a window's description: what a line says, and that a line
// it cannot take is an error naming the line, so that a slip in the
// description stops the program's build and the tests instead of showing a
// different window.
#include <gtest/gtest.h>

#include <string>

#include "FormLayout.hpp"

namespace {

using formlayout::ELayoutError;
using formlayout::Parse;

// A small window: a label, a field named by it, a list and a button.
const std::string kWindow =
    "# a comment, with a \" in it\n"
    "form 10 20 300 200 plain clBtnFace \"  Caption with  blanks \"\n"
    "\n"
    "font plain 11 bold clNavy \"MS Sans Serif\"\n"
    "font big 16 normal clNavy \"Some Face\"\n"
    "control TLabel Label1 1 2 30 13 plain clBtnFace \"Total: \"\n"
    "control TEdit Edit1 40 2 50 21 plain clWhite \"\"\n"
    "control TEdit Edit2 40 30 50 21 plain clWindow \"\"\n"
    "control TComboBox List 1 60 41 21 big clWhite \"\"\n"
    "control TSpeedButton Button 100 2 25 25 plain clBtnFace \"\"\n"
    "hint Button \"say \\\"go\\\" \\\\ now\"\n"
    "cursor Button crDrag\n"
    "select List \"7\"\n"
    "focus List - - Label1 -\n"
    "focus Edit1 Total 2 Label1 Label1\n"
    "focus Edit2 VatAmount 1 \"The VAT\" -\n";

// Reads kWindow once and samples what its lines became. Blanks inside quotes count, so the caption
// keeps its two leading blanks and the double blank in its middle.
TEST(ParseFormLayout, ReadsEveryKindOfLine) {
  const formlayout::TFormLayout d = Parse(kWindow, "w");
  EXPECT_EQ(d.Caption, "  Caption with  blanks ");
  EXPECT_EQ(d.Bounds, (formlayout::TRect{10, 20, 300, 200}));
  EXPECT_EQ(d.FontNamed("big").Face, "Some Face");
  EXPECT_FALSE(d.FontNamed("big").Bold);
  ASSERT_EQ(d.Controls.size(), 5u);
  EXPECT_EQ(d.Control("Edit1").Color, "clWhite");
  EXPECT_EQ(d.Control("Label1").Text, "Total: ");
  EXPECT_EQ(d.Control("Button").Hint, "say \"go\" \\ now");
  EXPECT_EQ(d.Control("Button").Cursor, "crDrag");
  EXPECT_EQ(d.Selected->Item, "7");
  EXPECT_THROW(d.Control("Edit9"), ELayoutError);
}

TEST(ParseFormLayout, NamesFromCaptionsAndTheOrderOfWriting) {
  const formlayout::TFormLayout d = Parse(kWindow, "w");
  // Focus keeps the order of the lines: 0 is List, 1 Edit1, 2 Edit2. Edit1 is named by Label1, so
  // its name comes from that label's caption.
  EXPECT_EQ(d.AccessibleName(d.Focus[1]), "Total");  // "Total: " without blank and colon
  EXPECT_EQ(d.AccessibleUnit(d.Focus[1]), "Total");
  // A name in quotes is taken as written, with no control looked up, and the - in the unit's place
  // gives an empty unit.
  EXPECT_EQ(d.AccessibleName(d.Focus[2]), "The VAT");
  EXPECT_EQ(d.AccessibleUnit(d.Focus[2]), "");
  // List has - for its place and is left out. Edit2 has 1 and Edit1 has 2, so the result runs
  // against the order of the lines.
  const std::vector<formlayout::TFocusLine> written = d.InWritingOrder();
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[0].Control, "Edit2");
  EXPECT_EQ(written[1].Control, "Edit1");
}

TEST(CaptionAsName, DropsTheBlanksAroundAndOneClosingColon) {
  // The blanks around go before the colon does: "  a b: " becomes "a b:" and then "a b". One colon
  // goes at most, so "a::" keeps its first, and blanks between words stay.
  const std::pair<const char*, const char*> rows[] = {
      {"Stuks ", "Stuks"},    {"  a b: ", "a b"}, {"a::", "a:"},
      {"Btw 21%", "Btw 21%"}, {"   ", ""},        {"", ""},
  };
  for (const auto& [caption, name] : rows) EXPECT_EQ(formlayout::CaptionAsName(caption), name);
}

// One slip made in kWindow and the whole message it must raise. Only the first place where the
// piece stands is replaced, so it has to be long enough to pick out the line meant.
struct TDamage {
  const char* why;
  const char* from;  // a piece of kWindow
  const char* to;    // what it becomes
  const char* message;
};

const TDamage kDamages[] = {
    {"a word missing", "form 10 20 300 200 plain", "form 10 20 300 plain",
     "w:2: form takes 7 words (left, top, width, height, font, color, caption), not 6"},
    {"a place that is no number", "TEdit Edit1 40 2", "TEdit Edit1 4O 2",
     "w:7: the left '4O' is not a whole number"},
    {"a text without quotes", "plain clWhite \"\"", "plain clWhite none",
     "w:7: the text none is not in quotes"},
    {"an open quote", "\"Total: \"", "\"Total: ", "w:6: a text without its closing quote"},
    {"a tab between words", "cursor Button", "cursor\tButton", "w:12: a tab or a carriage return"},
    {"a line of no kind", "select List", "choose List", "w:13: no line begins with choose"},
    {"a weight of no kind", "16 normal", "16 light",
     "w:5: the weight light is neither bold nor normal"},
    {"a hint for no control", "hint Button", "hint Knop", "w:11: no control Knop above this line"},
    {"an unknown font", "1 60 41 21 big", "1 60 41 21 huge", "w: no font huge"},
    {"two controls of one name", "TEdit Edit2", "TEdit Edit1", "w: two controls named Edit1"},
    {"a field named by no control", "Total 2 Label1 Label1", "Total 2 Label9 Label1",
     "w: no control Label9"},
    {"a gap in the order of writing", "VatAmount 1", "VatAmount 3",
     "w: the order of writing is not 1 to 2"},
    {"a value without its place", "Total 2", "Total -",
     "w:15: Edit1: a value shown without its place in writing, or the other way round"},
    {"a control twice in the cycle", "focus Edit2", "focus Edit1",
     "w: Edit1 twice in the focus cycle"},
    {"no form", "form 10", "# form 10", "w: no form line"},
};

TEST(ParseFormLayout, ADamagedLineIsAnErrorThatNamesIt) {
  for (const TDamage& damage : kDamages) {
    SCOPED_TRACE(damage.why);
    std::string text = kWindow;
    const std::size_t at = text.find(damage.from);
    // For a piece that does not occur in kWindow, replace would throw out_of_range; stopping here
    // shows which row is stale.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(damage.from).size(), damage.to);
    try {
      Parse(text, "w");
      // Parse accepting the damage is itself a failure; without this line the row would pass in
      // silence.
      ADD_FAILURE() << "read without an error";
    } catch (const ELayoutError& error) {
      EXPECT_EQ(std::string(error.what()), damage.message);
    }
  }
}

}  // namespace
