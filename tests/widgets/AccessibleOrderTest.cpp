// The order a screen reader reads the window's controls in: the screen's,
// line by line from the top and along each line from the left.
#include "TAccessibleOrder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormLayout.hpp"

namespace {

struct Box {
  std::string name;
  QRect place;
};

std::vector<std::string> Read(const std::vector<Box>& boxes) {
  std::vector<QRect> places;
  for (const Box& box : boxes) places.push_back(box.place);
  std::vector<std::string> names;
  for (int index : TAccessibleOrder::ReadingOrder(places)) names.push_back(boxes[index].name);
  return names;
}

TEST(AccessibleOrderTest, TheWindowIsReadRowByRowAsTheScreenShowsIt) {
  // The window's controls that show text, in the order they are made (the
  // bottom layer first), at their described places; the panels that only
  // fill their places are not read.
  const formlayout::TFormLayout layout = formlayout::Read(VELMORA_LAYOUT);
  std::vector<Box> window;
  for (const formlayout::TControlLine& control : layout.Controls) {
    if (control.Kind == "TPanel" && control.Text.empty()) continue;
    const formlayout::TRect& r = control.Bounds;
    window.push_back({control.Name, {r.Left, r.Top, r.Width, r.Height}});
  }
  // Row by row: the title and the button, the prompt, the list and its
  // unit, the note, each result's caption, field(s) and unit, the note
  // above the total, the total's row.
  const std::vector<std::string> expected = {
      "Panel1",  "SpeedButton1", "Panel2", "ComboBox1", "Label6", "Panel7",  "Label8", "Edit2",
      "Label5",  "Label3",       "Edit1",  "Label7",    "Edit3",  "Label11", "Label9", "Edit5",
      "Label12", "Label10",      "Edit6",  "Label13",   "Panel5", "Label4",  "Edit4",  "Label2",
  };
  EXPECT_EQ(Read(window), expected);
}

TEST(AccessibleOrderTest, LinesAreTheBoxesWhoseMiddlesMeet) {
  const struct {
    const char* what;
    std::vector<Box> boxes;
    std::vector<std::string> expected;
  } cases[] = {
      {"nothing", {}, {}},
      {"a caption beside a taller field, the field to the right",
       {{"field", {100, 10, 50, 21}}, {"caption", {0, 18, 80, 13}}},
       {"caption", "field"}},
      {"a panel on the field below by a seam of one pixel",
       {{"field", {0, 112, 50, 21}}, {"panel", {0, 96, 345, 17}}},
       {"panel", "field"}},
      {"one line below the other, the lower one further left",
       {{"lower", {0, 40, 10, 10}}, {"upper", {50, 0, 10, 10}}},
       {"upper", "lower"}},
      {"neither middle within the other: two lines",
       {{"upper", {50, 0, 10, 10}}, {"lower", {0, 6, 10, 10}}},
       {"upper", "lower"}},
      {"one middle on the other's top edge: one line",
       {{"upper", {50, 0, 10, 10}}, {"lower", {0, 5, 10, 10}}},
       {"lower", "upper"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.boxes), c.expected) << c.what;
}

}  // namespace
