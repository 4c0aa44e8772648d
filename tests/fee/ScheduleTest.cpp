/*
 * Holds the fee table's two lookups against a list of counts, each with its price in cents and its
 * discount in percent. Expected prices are worked out in whole numbers, apart from the library's
 * own arithmetic, and must match exactly, with no tolerance. Further tests take the counts where
 * the lookups part: 35 still has a discount but no price, and asking for one throws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FeeLibrary.hpp"
#include "Throws.hpp"

namespace {

// The six-byte real nearest to cents/100, by integer arithmetic alone: the
// 40-bit significand S with S * 2^(p-39) closest to cents/100.
long double NearestReal48(long long cents) {
  int p = 0;
  while (100LL << (p + 1) <= cents) ++p;  // 2^p <= cents/100 < 2^(p+1); prices are >= 1
  // For 1985 cents p is 4, as 1600 <= 1985 < 3200, so the shift is 35 and the quotient falls
  // between 2^39 and 2^40, a full 40 bits.
  const long long scaled = cents << (39 - p);
  long long significand = scaled / 100;
  const long long twiceRemainder = 2 * (scaled % 100);
  EXPECT_NE(twiceRemainder, 100) << "a tie would make 'nearest' ambiguous";
  // The division cut the fraction off, so a remainder above half of 100 takes the next
  // significand.
  if (twiceRemainder > 100) ++significand;
  return std::ldexp(static_cast<long double>(significand), p - 39);
}

struct ScheduleCase {
  long double count;
  int cents;
  int percent;
  const char* why;
};

const ScheduleCase kCases[] = {
    {-3, 0, 0, "negative counts cost nothing"},
    {0, 0, 0, ""},
    {1, 2500, 0, ""},
    {2.5, 2500, 0, "fractions follow their range"},
    {5, 2500, 0, "ranges are closed above"},
    {6, 2200, 0, ""},
    {10, 2200, 0, ""},
    {11, 2100, 0, ""},
    {14, 2100, 0, ""},
    {15, 2100, 5, "price and discount ranges both include 15"},
    {16, 1985, 5, ""},
    {16.5, 1985, 5, ""},
    {17, 1985, 5, "the first discount range is closed at both ends"},
    {17.5, 1985, 8, ""},
    {18, 1985, 8, ""},
    {19, 1985, 8, ""},
    {20, 1985, 10, ""},
    {22, 1985, 12, ""},
    {25, 1985, 19, "covered by a range and by a whole-count test"},
    {26, 1985, 20, ""},
    {27, 1940, 22, ""},
    {28, 1900, 23, ""},
    {29, 1870, 24, ""},
    {30, 1810, 25, ""},
    {31, 1790, 26, ""},
    {32, 1765, 27, ""},
    {33, 1765, 29, "no count gets 28 %"},
    {34, 1765, 30, ""},
};

TEST(Schedule, PriceAndDiscountForEachCount) {
  for (const ScheduleCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << "count " << static_cast<double>(c.count) << " " << c.why);
    const long double expectedPrice = c.cents == 0 ? 0.0L : NearestReal48(c.cents);
    EXPECT_EQ(fee::UnitPriceFor(c.count), expectedPrice);
    EXPECT_EQ(fee::DiscountPercentFor(c.count), c.percent);
  }
}

TEST(Schedule, DiscountAboveThirtyThreeIsThirtyPercent) {
  for (long double count :
       {33.5L, 35.0L, 100.0L, 1e30L, std::numeric_limits<long double>::infinity()})
    EXPECT_EQ(fee::DiscountPercentFor(count), 30);
}

TEST(Schedule, CountsWithoutAPriceAreRefused) {
  // 25.5 and 26.25 lie between whole counts: 16.5 and 17.5 have a price, but past 25 a fraction
  // has none.
  for (long double count : {25.5L, 26.25L, 33.5L, 35.0L, 100.0L, std::nanl(""),
                            std::numeric_limits<long double>::infinity()}) {
    SCOPED_TRACE(static_cast<double>(count));
    EXPECT_THROW(fee::UnitPriceFor(count), fee::ENoPrice);
  }
  // Infinity gets 30 %, but a NaN, which compares false with any bound, is refused here too.
  EXPECT_THROW(fee::DiscountPercentFor(std::nanl("")), fee::ENoPrice);
  EXPECT_TRUE(Throws<fee::ENoPrice>([] { fee::UnitPriceFor(35); },
                                    "The fee schedule has no price for 35 programs"));
}

}  // namespace
