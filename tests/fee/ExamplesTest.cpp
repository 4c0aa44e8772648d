// The examples in the fee library's headers hold: each is computed again
// from the library, so that a change of the VAT rate or the schedule that
// makes one false fails here instead of leaving it wrong.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "FeeLibrary.hpp"

namespace {

#ifndef VELMORA_FEE_HEADERS
#error "VELMORA_FEE_HEADERS names the folder of the fee library's headers"
#endif

// The comment lines of a header; a line that goes on with an arrow (an
// example too long for one line) is joined to the one before.
std::vector<std::string> CommentLines(const std::string& header) {
  std::ifstream in(std::string(VELMORA_FEE_HEADERS) + "/" + header);
  EXPECT_TRUE(in) << "cannot read " << header;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("//")) continue;
    const std::size_t text = line.find_first_not_of("/ ");
    if (!lines.empty() && text != std::string::npos && line.compare(text, 2, "->") == 0)
      lines.back() += " " + line.substr(text);
    else
      lines.push_back(line);
  }
  return lines;
}

// The texts of a braced list: {"30", "600.10"} -> 30, 600.10.
std::vector<std::string> Quoted(const std::string& list) {
  static const std::regex text("\"([^\"]*)\"");
  std::vector<std::string> texts;
  for (std::sregex_iterator it(list.begin(), list.end(), text), end; it != end; ++it)
    texts.push_back((*it)[1]);
  return texts;
}

// How many examples a line holds: one an arrow.
int Arrows(const std::string& line) {
  int arrows = 0;
  for (std::size_t at = line.find("->"); at != std::string::npos; at = line.find("->", at + 2))
    ++arrows;
  return arrows;
}

std::vector<std::string> AsList(const fee::TFeeTexts& t) {
  std::vector<std::string> texts;
  for (const fee::TFeeTextColumn& column : fee::kFeeTextColumns) texts.push_back(t.*column.Text);
  return texts;
}

TEST(HeaderExamples, FeeHppSaysWhatTheLibraryComputes) {
  static const std::regex texts(R"(FormatFeeTexts\(CalculateFee\((\d+)\)\) -> (\{.*\}))");
  static const std::regex total(R"(FormatFeeTexts\(CalculateFee\((\d+)\)\)\.Total -> "([^"]*)\")");
  static const std::regex refused(R"(CalculateFee\((\d+)\) -> throws ENoPrice)");
  int examples = 0;
  for (const std::string& line : CommentLines("Fee.hpp")) {
    SCOPED_TRACE(line);
    std::smatch m;
    if (std::regex_search(line, m, texts)) {
      EXPECT_EQ(Quoted(m[2]), AsList(fee::FormatFeeTexts(fee::CalculateFee(std::stoi(m[1])))));
    } else if (std::regex_search(line, m, total)) {
      EXPECT_EQ(m[2], fee::FormatFeeTexts(fee::CalculateFee(std::stoi(m[1]))).Total);
    } else if (std::regex_search(line, m, refused)) {
      EXPECT_THROW(fee::CalculateFee(std::stoi(m[1])), fee::ENoPrice);
    } else {
      EXPECT_EQ(Arrows(line), 0) << "an example this test cannot read";
      continue;
    }
    ++examples;
  }
  EXPECT_GT(examples, 0) << "Fee.hpp has no examples";
}

TEST(HeaderExamples, ScheduleHppSaysWhatTheScheduleHolds) {
  static const std::regex example(
      R"((UnitPriceFor|DiscountPercentFor)\((\d+)\)\s+-> (throws ENoPrice|[0-9.]+))");
  int examples = 0;
  for (const std::string& line : CommentLines("Schedule.hpp")) {
    SCOPED_TRACE(line);
    int read = 0;
    for (std::sregex_iterator it(line.begin(), line.end(), example), end; it != end; ++it) {
      const std::smatch& m = *it;
      const bool price = m[1] == "UnitPriceFor";
      const long double count = std::stoi(m[2]);
      const auto lookUp = [&] {
        return price ? fee::UnitPriceFor(count) : fee::DiscountPercentFor(count);
      };
      if (m[3] == "throws ENoPrice") {
        EXPECT_THROW(lookUp(), fee::ENoPrice);
      } else {  // shown to the cent
        EXPECT_EQ(std::llround(lookUp() * 100), std::llround(std::stold(m[3]) * 100));
      }
      ++read;
    }
    EXPECT_EQ(read, Arrows(line)) << "an example this test cannot read";
    examples += read;
  }
  EXPECT_GT(examples, 0) << "Schedule.hpp has no examples";
}

}  // namespace
