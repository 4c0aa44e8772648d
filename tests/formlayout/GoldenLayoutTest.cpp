// The window's description held against a copy of the window as it was
// first drawn: its caption, place and size, its fonts, every control with
// its place, size, font, color and text, the tool-tip and pointer, the count
// it opens with, and the focus cycle with what each field shows and what
// assistive technology calls it. The one place, beside the description,
// that states these: every other test reads them from the description (and
// the amounts from the fee table), so a change of the window is made there
// and here, and a slip in either fails this test. The VAT's caption shows the
// fee's rate, which the fee table's amounts hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FeeLibrary.hpp"
#include "FormLayout.hpp"

#ifndef VELMORA_LAYOUT
#error "VELMORA_LAYOUT names the window's description"
#endif

namespace {

const formlayout::TFormLayout& Description() {
  static const formlayout::TFormLayout layout = formlayout::Read(VELMORA_LAYOUT);
  return layout;
}

struct TControl {
  const char* kind;
  const char* name;
  int left, top, width, height;  // a label sizes itself to its text: its own are not held
  const char* font;
  const char* color;
  std::string text;
};

// "Btw 21%": the VAT at the fee's rate.
const std::string kVat = "Btw " + std::to_string(static_cast<int>(fee::VatPercent)) + "%";

// From the bottom layer up.
const TControl kControls[] = {
    {"TLabel", "Label4", 32, 240, 180, 13, "window", "clBtnFace",
     "Uw registratiebedrag bedraagt: "},
    {"TLabel", "Label6", 276, 78, 37, 13, "window", "clBtnFace", "Stuks "},
    {"TLabel", "Label2", 281, 239, 76, 13, "window", "clBtnFace", "Euro incl.Btw"},
    {"TLabel", "Label3", 56, 144, 45, 13, "window", "clBtnFace", "Korting "},
    {"TLabel", "Label7", 184, 144, 10, 13, "window", "clBtnFace", "%"},
    {"TLabel", "Label8", 56, 120, 125, 13, "window", "clBtnFace", "Kosten zonder korting"},
    {"TLabel", "Label9", 56, 168, 107, 13, "window", "clBtnFace", "Kosten met korting"},
    {"TLabel", "Label10", 56, 192, 49, 13, "window", "clBtnFace", kVat},
    {"TLabel", "Label5", 280, 120, 27, 13, "window", "clBtnFace", "Euro"},
    {"TLabel", "Label11", 280, 144, 27, 13, "window", "clBtnFace", "Euro"},
    {"TLabel", "Label12", 280, 168, 27, 13, "window", "clBtnFace", "Euro"},
    {"TLabel", "Label13", 280, 192, 27, 13, "window", "clBtnFace", "Euro"},
    {"TSpeedButton", "SpeedButton1", 326, 8, 25, 25, "window", "clBtnFace", ""},
    {"TEdit", "Edit4", 224, 232, 49, 21, "window", "clWhite", ""},
    {"TPanel", "Panel1", 16, 0, 305, 41, "title", "clBtnFace", "Bereken uw registratiebedrag"},
    {"TPanel", "Panel2", 16, 40, 345, 25, "window", "clBtnFace",
     "Het aantal gekozen programma's bedraagt"},
    {"TPanel", "Panel3", 0, 0, 17, 281, "window", "clBtnFace", ""},
    {"TPanel", "Panel4", 360, 0, 17, 281, "window", "clBtnFace", ""},
    {"TComboBox", "ComboBox1", 224, 72, 41, 21, "window", "clWhite", ""},
    {"TPanel", "Panel5", 16, 208, 345, 25, "window", "clBtnFace",
     "Vul het onderstaande bedrag in op uw registratieformulier"},
    {"TEdit", "Edit1", 152, 136, 25, 21, "window", "clWindow", ""},
    {"TEdit", "Edit2", 224, 112, 49, 21, "window", "clWindow", ""},
    {"TEdit", "Edit3", 224, 136, 49, 21, "window", "clWindow", ""},
    {"TEdit", "Edit5", 224, 160, 49, 21, "window", "clWindow", ""},
    {"TEdit", "Edit6", 224, 184, 49, 21, "window", "clWindow", ""},
    {"TPanel", "Panel6", 16, 256, 345, 25, "window", "clBtnFace", ""},
    {"TPanel", "Panel7", 16, 96, 345, 17, "window", "clBtnFace",
     "Bij 34 stuks ontvangt u 30% korting "},
};

struct TFocus {
  const char* control;
  const char* shows;  // the fee's value, "" for none
  int write;          // the order of writing the results, 0 for none
  const char* name;   // what assistive technology calls it
  const char* unit;   // and the unit it is told
};

const TFocus kFocus[] = {
    {"ComboBox1", "", 0, "Het aantal gekozen programma's bedraagt", "Stuks"},
    {"Edit4", "Total", 5, "Uw registratiebedrag bedraagt", "Euro incl.Btw"},
    {"Edit1", "DiscountPercent", 6, "Korting", "%"},
    {"Edit2", "CostWithoutDiscount", 4, "Kosten zonder korting", "Euro"},
    {"Edit3", "DiscountAmount", 3, "Korting (bedrag)", "Euro"},
    {"Edit5", "CostWithDiscount", 2, "Kosten met korting", "Euro"},
    {"Edit6", "VatAmount", 1, kVat.c_str(), "Euro"},
};

TEST(GoldenLayout, TheWindow) {
  const formlayout::TFormLayout& d = Description();
  EXPECT_EQ(d.Caption, "  www.velmora.nl       Velmora        2012");
  EXPECT_EQ(d.Bounds, (formlayout::TRect{907, 159, 409, 339}));
  EXPECT_EQ(d.Font, "window");
  EXPECT_EQ(d.Color, "clBtnFace");
}

TEST(GoldenLayout, TheFonts) {
  const formlayout::TFormLayout& d = Description();
  ASSERT_EQ(d.Fonts.size(), 2u);
  for (const auto& [name, height] : {std::pair{"window", 11}, std::pair{"title", 16}}) {
    SCOPED_TRACE(name);
    const formlayout::TFontLine& font = d.FontNamed(name);
    EXPECT_EQ(font.Face, "MS Sans Serif");
    EXPECT_EQ(font.Height, height);
    EXPECT_TRUE(font.Bold);
    EXPECT_EQ(font.Color, "clNavy");
  }
}

TEST(GoldenLayout, TheControlsFromTheBottomLayerUp) {
  const std::vector<formlayout::TControlLine>& controls = Description().Controls;
  ASSERT_EQ(controls.size(), std::size(kControls));
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const TControl& golden = kControls[i];
    const formlayout::TControlLine& c = controls[i];
    SCOPED_TRACE(golden.name);
    EXPECT_EQ(c.Name, golden.name);
    EXPECT_EQ(c.Kind, golden.kind);
    const formlayout::TRect bounds{golden.left, golden.top, golden.width, golden.height};
    if (c.Kind == "TLabel")
      EXPECT_TRUE(c.Bounds.Left == bounds.Left && c.Bounds.Top == bounds.Top);
    else
      EXPECT_EQ(c.Bounds, bounds);
    EXPECT_EQ(c.Font, golden.font);
    EXPECT_EQ(c.Color, golden.color);
    EXPECT_EQ(c.Text, golden.text);
    const bool button = c.Name == "SpeedButton1";
    EXPECT_EQ(c.Hint, button ? "Berekenen" : "");
    EXPECT_EQ(c.Cursor, button ? "crDrag" : "");
  }
}

TEST(GoldenLayout, TheListOpensOnThirtyFour) {
  ASSERT_TRUE(Description().Selected);
  EXPECT_EQ(Description().Selected->Control, "ComboBox1");
  EXPECT_EQ(Description().Selected->Item, "34");
}

TEST(GoldenLayout, TheFocusCycleAndWhatItsControlsAreCalled) {
  const formlayout::TFormLayout& d = Description();
  ASSERT_EQ(d.Focus.size(), std::size(kFocus));
  for (std::size_t i = 0; i < d.Focus.size(); ++i) {
    const TFocus& golden = kFocus[i];
    const formlayout::TFocusLine& f = d.Focus[i];
    SCOPED_TRACE(golden.control);
    EXPECT_EQ(f.Control, golden.control);
    EXPECT_EQ(f.Shows, golden.shows);
    EXPECT_EQ(f.Write, golden.write);
    EXPECT_EQ(d.AccessibleName(f), golden.name);
    EXPECT_EQ(d.AccessibleUnit(f), golden.unit);
  }
}

}  // namespace
