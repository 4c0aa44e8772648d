// The fee schedule: the unit price and the discount percentage for a count
// of programs. Built-in constants, pure functions; the arithmetic that uses
// them is in Fee.hpp.
//
//   UnitPriceFor(15)  -> 21.00    DiscountPercentFor(15) -> 5
//   UnitPriceFor(34)  -> 17.65    DiscountPercentFor(34) -> 30
//   UnitPriceFor(0)   -> 0        DiscountPercentFor(100) -> 30
//   UnitPriceFor(35)  -> throws ENoPrice
#pragma once

#include "Real48.hpp"

namespace fee {

// The counts a customer can choose from; each has a price and a discount below.
inline constexpr int kFirstCount = 5, kLastCount = 34;

// Each price is the six-byte real nearest to the decimal price. Defined for
// every count up to 25 and for the whole counts 26 to 34; any other count
// (above 34, a fraction between 25 and 34, NaN) throws ENoPrice.
long double UnitPriceFor(long double count);

// A whole number of percent, defined for every count but NaN (ENoPrice).
long double DiscountPercentFor(long double count);

}  // namespace fee
