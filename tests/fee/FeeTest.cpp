#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FeeLibrary.hpp"
#include "FeeTableFile.hpp"
#include "Throws.hpp"

namespace fee {

// Failures show the texts, not their bytes.
void PrintTo(const TFeeTexts& t, std::ostream* out) {
  *out << '{' << t.DiscountPercent << ' ' << t.CostWithoutDiscount << ' ' << t.DiscountAmount << ' '
       << t.CostWithDiscount << ' ' << t.VatAmount << ' ' << t.Total << '}';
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
// VAT adds 21/100 of the rest.
struct ExactFee {
  long long without, discount, with, vat, total;
};

ExactFee Exact(long long count, long long cents, long long percent) {
  const long long without = count * cents * 10'000;
  const long long discount = count * cents * percent * 100;
  const long long with = without - discount;
  const long long vat = count * cents * (100 - percent) * 21;
  return {without, discount, with, vat, with + vat};
}

// Within a nano-euro of the exact fee, each step unrounded: for 19 the total
// is 419.84338 where rounding each step to cents would give 419.85.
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
std::string EuroText(long long micros) {
  EXPECT_NE(micros % 10'000, 5'000) << "a tie would make the rounding ambiguous";
  const long long cents = (micros + 5'000) / 10'000;
  const long long part = cents % 100;
  return std::to_string(cents / 100) + (part < 10 ? ".0" : ".") + std::to_string(part);
}

// The texts of the exact fee for the schedule's price and discount. Each is
// rounded on its own: 19's 346.98 + 72.87 = 419.85, but its total is
// 419.84338; 22's 464.99816 carries from the cents into the units.
fee::TFeeTexts ExactTexts(int count) {
  const long long cents = std::llround(fee::UnitPriceFor(count) * 100);
  const long long percent = std::llround(fee::DiscountPercentFor(count));
  const ExactFee e = Exact(count, cents, percent);
  return {std::to_string(percent), EuroText(e.without), EuroText(e.discount),
          EuroText(e.with),        EuroText(e.vat),     EuroText(e.total)};
}

TEST(FeeTableFile, EveryRowIsTheExactFeeOfItsCount) {
  for (const TFeeTableRow& row : TableRows()) {
    SCOPED_TRACE(row.Count);
    EXPECT_EQ(row.Texts, ExactTexts(row.Count));
  }
}

// The file with one line changed, taken out or added at the end.
struct DamagedFile {
  const char* why;
  int line;                 // 1 is the header
  const char* replacement;  // nullptr takes the line out
  std::string message;      // the file is called "t"
};

const DamagedFile kDamagedFiles[] = {
    {"no header", 1, nullptr, "t:1: the header is not '" + std::string(kFeeTableHeader) + "'"},
    {"a row missing", 3, nullptr, "t:3: the row of 7 programs where that of 6 belongs"},
    {"the last row missing", 31, nullptr, "t:31: the file ends before the row of 34 programs"},
    {"a field missing", 4, "7\t0\t154.00\t0.00\t154.00\t32.34",
     "t:4: 6 fields where 7 belong: '7\t0\t154.00\t0.00\t154.00\t32.34'"},
    {"a decimal comma", 2, "5\t0\t125,00\t0.00\t125.00\t26.25\t151.25",
     "t:2: '125,00' is not an amount such as 12.34"},
    {"one decimal", 31, "34\t30\t600.10\t180.03\t420.07\t88.21\t508.3",
     "t:31: '508.3' is not an amount such as 12.34"},
    {"a count in words", 2, "five\t0\t125.00\t0.00\t125.00\t26.25\t151.25",
     "t:2: the count 'five' is not a whole number"},
    {"a percent sign", 12, "15\t5%\t315.00\t15.75\t299.25\t62.84\t362.09",
     "t:12: the percent '5%' is not a whole number"},
    {"an empty line at the end", 32, "", "t:32: a line after the row of 34 programs"},
};

std::vector<std::string> FileLines() {
  std::ifstream in(VELMORA_FEE_TABLE);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Damaged(std::vector<std::string> lines, const DamagedFile& damage) {
  const auto at = lines.begin() + (damage.line - 1);
  if (!damage.replacement)
    lines.erase(at);
  else if (at == lines.end())
    lines.push_back(damage.replacement);
  else
    *at = damage.replacement;
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(FeeTableFile, ADamagedLineIsAnErrorThatNamesIt) {
  const std::vector<std::string> lines = FileLines();
  ASSERT_EQ(lines.size(), 31u);
  for (const DamagedFile& damage : kDamagedFiles) {
    SCOPED_TRACE(damage.why);
    std::istringstream in(Damaged(lines, damage));
    EXPECT_TRUE(Throws<EFeeTableError>([&] { ReadFeeTable(in, "t"); }, damage.message));
  }
  std::istringstream whole(Damaged(lines, {"unchanged", 2, lines[1].c_str(), ""}));
  EXPECT_EQ(ReadFeeTable(whole, "t").size(), 30u);
}

TEST(CalculateFee, CountsWithoutAPriceAreRefused) {
  EXPECT_TRUE(Throws<fee::ENoPrice>([] { fee::CalculateFee(35); },
                                    "The fee schedule has no price for 35 programs"));
  EXPECT_TRUE(Throws<fee::ENoPrice>([] { fee::CalculateFee(25.5L); },
                                    "The fee schedule has no price for 25.5 programs"));
}

}  // namespace
