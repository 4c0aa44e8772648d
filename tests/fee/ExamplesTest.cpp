// The examples in the fee library's headers hold: each is computed again
// from the library, so that a change of the VAT rate or the schedule that
// makes one false fails here instead of leaving it wrong. An example is
// "CALL -> RESULT" in a comment, several on a line set apart by two blanks.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "Errors.hpp"
#include "Fee.hpp"
#include "Schedule.hpp"

namespace {

#ifndef VELMORA_FEE_HEADERS
#error "VELMORA_FEE_HEADERS names the folder of the fee library's headers"
#endif

struct Example {
  std::string call, result;
};

// The comment lines of a header; a line that goes on with an arrow (an
// example too long for one line) is joined to the one before.
std::vector<std::string> CommentLines(const std::string& header) {
  std::ifstream in(std::string(VELMORA_FEE_HEADERS) + "/" + header);
  EXPECT_TRUE(in) << "cannot read " << header;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("//")) continue;
    const std::size_t text = line.find_first_not_of("/ ");
    if (!lines.empty() && text != std::string::npos && line.compare(text, 3, "-> ") == 0)
      lines.back() += " " + line.substr(text);
    else
      lines.push_back(line);
  }
  return lines;
}

// The examples of a header's comments.
std::vector<Example> ExamplesOf(const std::string& header) {
  std::vector<Example> examples;
  for (const std::string& line : CommentLines(header)) {
    for (std::size_t arrow = line.find(" -> "); arrow != std::string::npos;
         arrow = line.find(" -> ", arrow + 4)) {
      const std::size_t last = line.find_last_not_of(' ', arrow);
      const std::size_t first = line.find_last_of(' ', last) + 1;
      const std::size_t from = arrow + 4, to = line.find("  ", from);
      examples.push_back({line.substr(first, last - first + 1),
                          line.substr(from, to == std::string::npos ? to : to - from)});
    }
  }
  EXPECT_FALSE(examples.empty()) << header << " has no examples";
  return examples;
}

// The whole number a call takes, "Name(34)" -> 34, where the call is to that name.
bool Takes(const std::string& call, const std::string& name, long double& count) {
  if (!call.starts_with(name + "(")) return false;
  count = std::stoi(call.substr(name.size() + 1));
  return true;
}

std::string Quoted(const fee::TFeeTexts& t) {
  std::string list;
  for (const fee::TFeeTextColumn& column : fee::kFeeTextColumns)
    list += (list.empty() ? "{\"" : ", \"") + t.*column.Text + "\"";
  return list + "}";
}

// Cents as an example writes them: "21.00" and "21" alike.
long long Cents(long double euros) {
  return std::llround(euros * 100);
}

// Whether the library says what the example says.
testing::AssertionResult Holds(const Example& e) {
  long double count = 0;
  try {
    if (Takes(e.call, "FormatFeeTexts(CalculateFee", count)) {
      const std::string texts = Quoted(fee::FormatFeeTexts(fee::CalculateFee(count)));
      if (texts == e.result) return testing::AssertionSuccess();
      return testing::AssertionFailure() << "the library gives " << texts;
    }
    if (Takes(e.call, "CalculateFee", count)) {
      fee::CalculateFee(count);
      return testing::AssertionFailure() << "the library computes it";
    }
    const bool price = Takes(e.call, "UnitPriceFor", count);
    if (price || Takes(e.call, "DiscountPercentFor", count)) {
      const long double value = price ? fee::UnitPriceFor(count) : fee::DiscountPercentFor(count);
      if (e.result != "throws ENoPrice" && Cents(value) == Cents(std::stold(e.result)))
        return testing::AssertionSuccess();
      return testing::AssertionFailure() << "the library gives " << value;
    }
  } catch (const fee::ENoPrice&) {
    if (e.result == "throws ENoPrice") return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the library throws ENoPrice";
  }
  return testing::AssertionFailure() << "an example this test cannot read";
}

TEST(HeaderExamples, SayWhatTheLibraryComputes) {
  for (const char* header : {"Fee.hpp", "Schedule.hpp"})
    for (const Example& example : ExamplesOf(header))
      EXPECT_TRUE(Holds(example)) << header << ": " << example.call << " -> " << example.result;
}

}  // namespace
