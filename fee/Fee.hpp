// The fee for a count of programs: the breakdown, computed step by step with
// six-byte reals between the steps, and its six texts for the window.
//
//   FormatFeeTexts(CalculateFee(34)) -> {"30", "600.10", "180.03", "420.07", "88.21", "508.28"}
//   FormatFeeTexts(CalculateFee(19)).Total -> "419.84"
//     (the shown 346.98 and 72.87 add up to 419.85: nothing is rounded to cents
//      between the steps, only the texts are)
//   CalculateFee(35) -> throws ENoPrice
#pragma once

#include <string>

#include "Real48.hpp"

namespace fee {

struct TFeeBreakdown {
  Real48 Count, UnitPrice, DiscountPercent, CostWithoutDiscount, DiscountAmount, CostWithDiscount,
      VatAmount, Total;
};

struct TFeeTexts {
  std::string DiscountPercent, CostWithoutDiscount, DiscountAmount, CostWithDiscount, VatAmount,
      Total;

  friend bool operator==(const TFeeTexts&, const TFeeTexts&) = default;
};

inline constexpr long double VatPercent = 21;

TFeeBreakdown CalculateFee(long double count);
TFeeTexts FormatFeeTexts(const TFeeBreakdown& breakdown);

}  // namespace fee
