#include "Schedule.hpp"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

#include "Errors.hpp"

namespace fee {

namespace {

// Prices in cents; each becomes the nearest six-byte real when asked for.
struct PriceRange {
  long double upTo;  // the range is open below and closed at this bound
  int cents;
};
constexpr PriceRange kPriceRanges[] = {
    {0, 0}, {5, 2500}, {10, 2200}, {15, 2100}, {20, 1985}, {25, 1985},
};

// Whole counts 26 to 34, one price each.
constexpr int kFirstWholeCount = 26;
constexpr int kWholeCountCents[] = {1985, 1940, 1900, 1870, 1810, 1790, 1765, 1765, 1765};

struct DiscountRange {
  long double upTo;  // closed above; each range starts where the one before ends
  int percent;
};
// Counts below 15 get nothing; 15 <= count <= 17 is the first range.
constexpr long double kFirstDiscountCount = 15;
constexpr DiscountRange kDiscountRanges[] = {
    {17, 5},  {18, 8},  {19, 8},  {20, 10}, {21, 12}, {22, 12}, {23, 15}, {24, 17}, {25, 19},
    {26, 20}, {27, 22}, {28, 23}, {29, 24}, {30, 25}, {31, 26}, {32, 27}, {33, 29},
};
constexpr int kTopDiscountPercent = 30;

long double Price(int cents) {
  return Real48(cents / 100.0L);
}

[[noreturn]] void NoPrice(long double count) {
  char text[64];
  std::snprintf(text, sizeof text, "%Lg", count);
  throw ENoPrice(std::string("The fee schedule has no price for ") + text + " programs");
}

}  // namespace

long double UnitPriceFor(long double count) {
  if (std::isnan(count)) NoPrice(count);
  for (const PriceRange& range : kPriceRanges)
    if (count <= range.upTo) return Price(range.cents);

  const long double index = count - kFirstWholeCount;
  if (index >= 0 && index < std::size(kWholeCountCents) && index == std::floor(index))
    return Price(kWholeCountCents[static_cast<int>(index)]);
  NoPrice(count);
}

long double DiscountPercentFor(long double count) {
  if (std::isnan(count)) NoPrice(count);
  if (count < kFirstDiscountCount) return 0;
  for (const DiscountRange& range : kDiscountRanges)
    if (count <= range.upTo) return range.percent;
  return kTopDiscountPercent;
}

}  // namespace fee
