// The fee for a count of programs: the breakdown, computed step by step with
// six-byte reals between the steps, and its texts for the window.
//
//   FormatFeeTexts(CalculateFee(34))
//     -> {"17.65", "30", "600.10", "180.03", "420.07", "88.21", "508.28"}
//   FormatFeeTexts(CalculateFee(19))
//     -> {"19.85", "8", "377.15", "30.17", "346.98", "72.87", "419.84"}
//     (nothing is rounded to cents between the steps, only the texts are: a
//      total may be a cent off the sum of the shown cost and VAT)
//   CalculateFee(1000) -> throws ENoPrice
// The fee tests compute these examples again (ExamplesTest).
#pragma once

#include <string>
#include <string_view>

#include "Real48.hpp"

namespace fee {

struct TFeeBreakdown {
  Real48 Count, UnitPrice, DiscountPercent, CostWithoutDiscount, DiscountAmount, CostWithDiscount,
      VatAmount, Total;
};

struct TFeeTexts {
  std::string UnitPrice, DiscountPercent, CostWithoutDiscount, DiscountAmount, CostWithDiscount,
      VatAmount, Total;

  friend bool operator==(const TFeeTexts&, const TFeeTexts&) = default;
};

inline constexpr long double VatPercent = 21;

// Each text of TFeeTexts by its name, which the fee table's columns and the
// window's result fields use: the value of the breakdown it shows, and
// whether as a percentage (else as an amount).
struct TFeeTextColumn {
  std::string_view Name;
  std::string TFeeTexts::*Text;
  Real48 TFeeBreakdown::*Value;
  bool Percent;
};
inline constexpr TFeeTextColumn kFeeTextColumns[] = {
    {"UnitPrice", &TFeeTexts::UnitPrice, &TFeeBreakdown::UnitPrice, false},
    {"DiscountPercent", &TFeeTexts::DiscountPercent, &TFeeBreakdown::DiscountPercent, true},
    {"CostWithoutDiscount", &TFeeTexts::CostWithoutDiscount, &TFeeBreakdown::CostWithoutDiscount,
     false},
    {"DiscountAmount", &TFeeTexts::DiscountAmount, &TFeeBreakdown::DiscountAmount, false},
    {"CostWithDiscount", &TFeeTexts::CostWithDiscount, &TFeeBreakdown::CostWithDiscount, false},
    {"VatAmount", &TFeeTexts::VatAmount, &TFeeBreakdown::VatAmount, false},
    {"Total", &TFeeTexts::Total, &TFeeBreakdown::Total, false},
};

TFeeBreakdown CalculateFee(long double count);
TFeeTexts FormatFeeTexts(const TFeeBreakdown& breakdown);

// The text of the value named (kFeeTextColumns); any other name throws
// std::invalid_argument.
const std::string& TextOf(const TFeeTexts& texts, std::string_view name);

}  // namespace fee
