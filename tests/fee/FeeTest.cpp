#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "FeeLibrary.hpp"
#include "FeeTableFile.hpp"
#include "Throws.hpp"

namespace fee {

// Failures show the texts, not their bytes.
void PrintTo(const TFeeTexts& t, std::ostream* out) {
  *out << '{';
  for (const TFeeTextColumn& column : kFeeTextColumns) *out << ' ' << t.*column.Text;
  *out << " }";
}

}  // namespace fee

namespace {

#ifndef VELMORA_FEE_TABLE
#error "VELMORA_FEE_TABLE names the fee table's data file"
#endif

const std::vector<TFeeTableRow>& TableRows() {
  static const std::vector<TFeeTableRow> rows = ReadFeeTable(VELMORA_FEE_TABLE);
  return rows;
}

TEST(FeeTexts, FromTheListItemTextAreTheFeeTablesRow) {
  for (const TFeeTableRow& row : TableRows()) {
    SCOPED_TRACE(row.Count);
    const long double count = fee::ParseCount(std::to_string(row.Count));
    EXPECT_EQ(fee::FormatFeeTexts(fee::CalculateFee(count)), row.Texts);
  }
}

// An independent oracle: the exact decimal fee in millionths of a euro, by
// integer arithmetic. cost = count * cents; the discount takes pct/100 of it,
// VAT adds VatPercent/100 of the rest.
struct ExactFee {
  long long without, discount, with, vat, total;
};

// The VAT rate as a whole number of percent, which the oracle's integers need.
long long VatPercent() {
  const long long percent = std::llround(fee::VatPercent);
  EXPECT_EQ(static_cast<long double>(percent), fee::VatPercent) << "the oracle needs a whole rate";
  return percent;
}

ExactFee Exact(long long count, long long cents, long long percent) {
  const long long without = count * cents * 10'000;
  const long long discount = count * cents * percent * 100;
  const long long with = without - discount;
  const long long vat = count * cents * (100 - percent) * VatPercent();
  return {without, discount, with, vat, with + vat};
}

// Within a nano-euro of the exact fee, each step unrounded: a total is not
// the sum of the cost and the VAT each rounded to cents.
TEST(CalculateFee, WithinANanoEuroOfTheExactDecimalFee) {
  for (int count = fee::kFirstCount; count <= fee::kLastCount; ++count) {
    SCOPED_TRACE(count);
    const fee::TFeeBreakdown b = fee::CalculateFee(count);
    const long long cents = std::llround(static_cast<long double>(b.UnitPrice) * 100);
    const long long percent = std::llround(static_cast<long double>(b.DiscountPercent));
    const ExactFee exact = Exact(count, cents, percent);
    const auto near = [](fee::Real48 value, long long micros) {
      return std::fabs(static_cast<long double>(value) - micros / 1e6L) < 1e-9L;
    };
    EXPECT_EQ(static_cast<long double>(b.Count), count);
    EXPECT_TRUE(near(b.CostWithoutDiscount, exact.without));
    EXPECT_TRUE(near(b.DiscountAmount, exact.discount));
    EXPECT_TRUE(near(b.CostWithDiscount, exact.with));
    EXPECT_TRUE(near(b.VatAmount, exact.vat));
    EXPECT_TRUE(near(b.Total, exact.total));
  }
}

// Millionths of a euro as the window shows euros: rounded to cents, half up.
// An exact half cent is no tie for the window, whose value is binary and
// lies on one side of it: there the computed value says which side.
std::string EuroText(long long micros, long double computed) {
  long long cents = (micros + 5'000) / 10'000;
  if (micros % 10'000 == 5'000 && computed * 100 < cents - 0.5L) --cents;
  const long long part = cents % 100;
  return std::to_string(cents / 100) + (part < 10 ? ".0" : ".") + std::to_string(part);
}

// The texts of the exact fee for the schedule's price and discount, each
// rounded on its own, from the exact value: a total may be a cent off the sum
// of the texts above it, and a rounding may carry from the cents into the
// units.
fee::TFeeTexts ExactTexts(int count) {
  const long long cents = std::llround(fee::UnitPriceFor(count) * 100);
  const long long percent = std::llround(fee::DiscountPercentFor(count));
  const ExactFee e = Exact(count, cents, percent);
  const fee::TFeeBreakdown b = fee::CalculateFee(count);
  return {.UnitPrice = EuroText(cents * 10'000, b.UnitPrice),
          .DiscountPercent = std::to_string(percent),
          .CostWithoutDiscount = EuroText(e.without, b.CostWithoutDiscount),
          .DiscountAmount = EuroText(e.discount, b.DiscountAmount),
          .CostWithDiscount = EuroText(e.with, b.CostWithDiscount),
          .VatAmount = EuroText(e.vat, b.VatAmount),
          .Total = EuroText(e.total, b.Total)};
}

TEST(FeeTableFile, EveryRowIsTheExactFeeOfItsCount) {
  for (const TFeeTableRow& row : TableRows()) {
    SCOPED_TRACE(row.Count);
    EXPECT_EQ(row.Texts, ExactTexts(row.Count));
  }
}

std::vector<std::string> FileLines() {
  std::ifstream in(VELMORA_FEE_TABLE);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Joined(const std::vector<std::string>& fields) {
  std::string line;
  for (const std::string& field : fields) line += (line.empty() ? "" : "\t") + field;
  return line;
}

// The file with one line changed, taken out or added at the end.
struct DamagedFile {
  const char* why;
  std::size_t line;                        // 1 is the header
  std::optional<std::string> replacement;  // none takes the line out
  std::string message;                     // the file is called "t"
};

// Each damage made of the file's own lines, so that it holds whatever the
// schedule and the rates are.
std::vector<DamagedFile> Damages(const std::vector<std::string>& lines) {
  const std::size_t last = lines.size();  // the line of the last row
  const auto at = [](std::size_t line) { return "t:" + std::to_string(line) + ": "; };
  const auto programs = [](int count) {
    return "the row of " + std::to_string(count) + " programs";
  };
  const std::size_t columns = std::size(fee::kFeeTextColumns) + 1;
  std::vector<std::string> short4 = fee_table_file::SplitAtTabs(lines[3]);
  short4.pop_back();
  // The first amount's and the first percentage's field.
  std::size_t amount = 1, percentage = 1;
  while (fee::kFeeTextColumns[amount - 1].Percent) ++amount;
  while (!fee::kFeeTextColumns[percentage - 1].Percent) ++percentage;
  std::vector<std::string> comma = fee_table_file::SplitAtTabs(lines[1]);
  comma[amount][comma[amount].find('.')] = ',';
  std::vector<std::string> words = fee_table_file::SplitAtTabs(lines[1]);
  words[0] = "five";
  std::vector<std::string> percent = fee_table_file::SplitAtTabs(lines[11]);
  percent[percentage] += '%';
  std::vector<std::string> oneDecimal = fee_table_file::SplitAtTabs(lines[last - 1]);
  oneDecimal.back().pop_back();
  return {
      {"no header", 1, std::nullopt,
       at(1) + "the header is not '" + fee_table_file::Header() + "'"},
      {"a row missing", 3, std::nullopt,
       at(3) + programs(fee::kFirstCount + 2) + " where that of " +
           std::to_string(fee::kFirstCount + 1) + " belongs"},
      {"the last row missing", last, std::nullopt,
       at(last) + "the file ends before " + programs(fee::kLastCount)},
      {"a field missing", 4, Joined(short4),
       at(4) + std::to_string(columns - 1) + " fields where " + std::to_string(columns) +
           " belong: '" + Joined(short4) + "'"},
      {"a decimal comma", 2, Joined(comma),
       at(2) + "'" + comma[amount] + "' is not an amount such as 12.34"},
      {"one decimal", last, Joined(oneDecimal),
       at(last) + "'" + oneDecimal.back() + "' is not an amount such as 12.34"},
      {"a count in words", 2, Joined(words), at(2) + "the count 'five' is not a whole number"},
      {"a percent sign", 12, Joined(percent),
       at(12) + "the percent '" + percent[percentage] + "' is not a whole number"},
      {"an empty line at the end", last + 1, "",
       at(last + 1) + "a line after " + programs(fee::kLastCount)},
  };
}

std::string Damaged(std::vector<std::string> lines, const DamagedFile& damage) {
  const auto at = lines.begin() + (damage.line - 1);
  if (!damage.replacement)
    lines.erase(at);
  else if (at == lines.end())
    lines.push_back(*damage.replacement);
  else
    *at = *damage.replacement;
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(FeeTableFile, ADamagedLineIsAnErrorThatNamesIt) {
  const std::vector<std::string> lines = FileLines();
  const std::size_t counts = fee::kLastCount - fee::kFirstCount + 1;
  ASSERT_EQ(lines.size(), counts + 1);
  for (const DamagedFile& damage : Damages(lines)) {
    SCOPED_TRACE(damage.why);
    std::istringstream in(Damaged(lines, damage));
    EXPECT_TRUE(Throws<EFeeTableError>([&] { ReadFeeTable(in, "t"); }, damage.message));
  }
  std::istringstream whole(Damaged(lines, {"unchanged", 2, lines[1], ""}));
  EXPECT_EQ(ReadFeeTable(whole, "t").size(), counts);
}

TEST(CalculateFee, CountsWithoutAPriceAreRefused) {
  const int beyond = fee::kLastCount + 1;
  EXPECT_TRUE(Throws<fee::ENoPrice>(
      [&] { fee::CalculateFee(beyond); },
      "The fee schedule has no price for " + std::to_string(beyond) + " programs"));
  EXPECT_TRUE(Throws<fee::ENoPrice>([] { fee::CalculateFee(25.5L); },
                                    "The fee schedule has no price for 25.5 programs"));
}

}  // namespace
