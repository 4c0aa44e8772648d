#include <gtest/gtest.h>

#include <cmath>

#include "Throws.hpp"
#include "fee/fee.hpp"

namespace {

struct FeeRow {
  int count;
  fee::TFeeTexts texts;  // discount %, without, discount, with, VAT, total
};

const FeeRow kRows[] = {
    {5, {"0", "125.00", "0.00", "125.00", "26.25", "151.25"}},
    {6, {"0", "132.00", "0.00", "132.00", "27.72", "159.72"}},
    {7, {"0", "154.00", "0.00", "154.00", "32.34", "186.34"}},
    {8, {"0", "176.00", "0.00", "176.00", "36.96", "212.96"}},
    {9, {"0", "198.00", "0.00", "198.00", "41.58", "239.58"}},
    {10, {"0", "220.00", "0.00", "220.00", "46.20", "266.20"}},
    {11, {"0", "231.00", "0.00", "231.00", "48.51", "279.51"}},
    {12, {"0", "252.00", "0.00", "252.00", "52.92", "304.92"}},
    {13, {"0", "273.00", "0.00", "273.00", "57.33", "330.33"}},
    {14, {"0", "294.00", "0.00", "294.00", "61.74", "355.74"}},
    {15, {"5", "315.00", "15.75", "299.25", "62.84", "362.09"}},
    {16, {"5", "317.60", "15.88", "301.72", "63.36", "365.08"}},
    {17, {"5", "337.45", "16.87", "320.58", "67.32", "387.90"}},
    {18, {"8", "357.30", "28.58", "328.72", "69.03", "397.75"}},
    // 346.98 + 72.87 = 419.85, but the unrounded total is 419.84338.
    {19, {"8", "377.15", "30.17", "346.98", "72.87", "419.84"}},
    {20, {"10", "397.00", "39.70", "357.30", "75.03", "432.33"}},
    {21, {"12", "416.85", "50.02", "366.83", "77.03", "443.86"}},
    // 464.99816: the rounding carries from the cents into the units.
    {22, {"12", "436.70", "52.40", "384.30", "80.70", "465.00"}},
    {23, {"15", "456.55", "68.48", "388.07", "81.49", "469.56"}},
    {24, {"17", "476.40", "80.99", "395.41", "83.04", "478.45"}},
    {25, {"19", "496.25", "94.29", "401.96", "84.41", "486.37"}},
    {26, {"20", "516.10", "103.22", "412.88", "86.70", "499.58"}},
    {27, {"22", "523.80", "115.24", "408.56", "85.80", "494.36"}},
    {28, {"23", "532.00", "122.36", "409.64", "86.02", "495.66"}},
    {29, {"24", "542.30", "130.15", "412.15", "86.55", "498.70"}},
    {30, {"25", "543.00", "135.75", "407.25", "85.52", "492.77"}},
    {31, {"26", "554.90", "144.27", "410.63", "86.23", "496.86"}},
    // 412.30 + 86.58 = 498.88, but the unrounded total is 498.88784.
    {32, {"27", "564.80", "152.50", "412.30", "86.58", "498.89"}},
    {33, {"29", "582.45", "168.91", "413.54", "86.84", "500.38"}},
    {34, {"30", "600.10", "180.03", "420.07", "88.21", "508.28"}},
};

class FeeTexts : public testing::TestWithParam<FeeRow> {};

TEST_P(FeeTexts, FromTheListItemText) {
  const FeeRow& row = GetParam();
  const long double count = fee::ParseCount(std::to_string(row.count));
  EXPECT_EQ(fee::FormatFeeTexts(fee::CalculateFee(count)), row.texts);
}

INSTANTIATE_TEST_SUITE_P(EveryCountOfTheList, FeeTexts, testing::ValuesIn(kRows),
                         [](const auto& info) { return std::to_string(info.param.count); });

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
  for (const FeeRow& row : kRows) {
    SCOPED_TRACE(row.count);
    const fee::TFeeBreakdown b = fee::CalculateFee(row.count);
    const long long cents = std::llround(static_cast<long double>(b.UnitPrice) * 100);
    const long long percent = std::llround(static_cast<long double>(b.DiscountPercent));
    const ExactFee exact = Exact(row.count, cents, percent);
    const auto near = [](fee::Real48 value, long long micros) {
      return std::fabs(static_cast<long double>(value) - micros / 1e6L) < 1e-9L;
    };
    EXPECT_EQ(static_cast<long double>(b.Count), row.count);
    EXPECT_TRUE(near(b.CostWithoutDiscount, exact.without));
    EXPECT_TRUE(near(b.DiscountAmount, exact.discount));
    EXPECT_TRUE(near(b.CostWithDiscount, exact.with));
    EXPECT_TRUE(near(b.VatAmount, exact.vat));
    EXPECT_TRUE(near(b.Total, exact.total));
  }
}

TEST(CalculateFee, CountsWithoutAPriceAreRefused) {
  EXPECT_TRUE(Throws<fee::ENoPrice>([] { fee::CalculateFee(35); },
                                    "The fee schedule has no price for 35 programs"));
  EXPECT_TRUE(Throws<fee::ENoPrice>([] { fee::CalculateFee(25.5L); },
                                    "The fee schedule has no price for 25.5 programs"));
}

}  // namespace
