// The order a screen reader reads the window's controls in: the screen's,
// line by line from the top and along each line from the left.
#include "widgets/TAccessibleOrder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  // bottom layer first), at their places.
  const std::vector<Box> window = {
      {"total caption", {32, 240, 180, 13}},
      {"Stuks", {276, 78, 37, 13}},
      {"total unit", {281, 239, 76, 13}},
      {"Korting", {56, 144, 45, 13}},
      {"%", {184, 144, 10, 13}},
      {"without caption", {56, 120, 125, 13}},
      {"with caption", {56, 168, 107, 13}},
      {"VAT caption", {56, 192, 49, 13}},
      {"without unit", {280, 120, 27, 13}},
      {"discount unit", {280, 144, 27, 13}},
      {"with unit", {280, 168, 27, 13}},
      {"VAT unit", {280, 192, 27, 13}},
      {"button", {326, 8, 25, 25}},
      {"total", {224, 232, 49, 21}},
      {"title", {16, 0, 305, 41}},
      {"prompt", {16, 40, 345, 25}},
      {"list", {224, 72, 41, 21}},
      {"enter below", {16, 208, 345, 25}},
      {"percent", {152, 136, 25, 21}},
      {"without", {224, 112, 49, 21}},
      {"discount", {224, 136, 49, 21}},
      {"with", {224, 160, 49, 21}},
      {"VAT", {224, 184, 49, 21}},
      {"discount note", {16, 96, 345, 17}},
  };
  const std::vector<std::string> expected = {
      "title",
      "button",
      "prompt",
      "list",
      "Stuks",
      "discount note",
      "without caption",
      "without",
      "without unit",
      "Korting",
      "percent",
      "%",
      "discount",
      "discount unit",
      "with caption",
      "with",
      "with unit",
      "VAT caption",
      "VAT",
      "VAT unit",
      "enter below",
      "total caption",
      "total",
      "total unit",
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
