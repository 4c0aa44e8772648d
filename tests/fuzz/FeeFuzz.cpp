// libFuzzer target for the number texts and the fee arithmetic. Whatever the
// bytes: parsing either gives a value or throws EConvertError; any value,
// parsed or built from the bytes, formats without error, and an amount text
// read back lies within half a cent of the amount. Every such value that is
// a count with a price goes through the whole calculation: each of its
// amount texts reads back within half a cent of its six-byte value, the
// total is the cost with discount plus the VAT within a cent, and narrowing
// a six-byte value again changes nothing.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "FeeLibrary.hpp"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

void CheckFormats(long double value) {
  const std::string amount = fee::FormatAmount(value);
  const std::string percent = fee::FormatPercent(value);
  Check(!amount.empty() && !percent.empty());
  if (std::isfinite(value) && std::fabs(value) < 1e8L) {
    const long double back = fee::ParseCount(amount);
    Check(std::fabs(back - value) <= 0.005L + 1e-12L * std::fabs(value));
  }
}

bool WithinHalfACent(const std::string& text, long double value) {
  return std::fabs(fee::ParseCount(text) - value) <= 0.005L + 1e-12L * std::fabs(value);
}

void CheckFee(long double count) {
  fee::TFeeBreakdown b;
  try {
    b = fee::CalculateFee(count);
  } catch (const fee::ENoPrice&) {
    return;  // above 34, or a fraction between 25 and 34: the list offers none
  } catch (const fee::EOverflow&) {
    return;  // a count beyond the six-byte range
  } catch (const fee::EInvalidOp&) {
    return;  // not a number
  }
  for (const fee::Real48 value : {b.Count, b.UnitPrice, b.DiscountPercent, b.CostWithoutDiscount,
                                  b.DiscountAmount, b.CostWithDiscount, b.VatAmount, b.Total})
    Check(fee::Real48(static_cast<long double>(value)) == value);
  const fee::TFeeTexts texts = fee::FormatFeeTexts(b);
  if (std::fabs(static_cast<long double>(b.CostWithoutDiscount)) < 1e8L) {
    Check(WithinHalfACent(texts.CostWithoutDiscount, b.CostWithoutDiscount));
    Check(WithinHalfACent(texts.DiscountAmount, b.DiscountAmount));
    Check(WithinHalfACent(texts.CostWithDiscount, b.CostWithDiscount));
    Check(WithinHalfACent(texts.VatAmount, b.VatAmount));
    Check(WithinHalfACent(texts.Total, b.Total));
  }
  const long double sum = static_cast<long double>(b.CostWithDiscount) + b.VatAmount;
  Check(std::fabs(b.Total - sum) <= 0.01L + 1e-11L * std::fabs(sum));
}

void CheckValue(long double value) {
  CheckFormats(value);
  CheckFee(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    CheckValue(fee::ParseCount(text));
  } catch (const fee::EConvertError&) {
  }

  // The same bytes as a value: a 64-bit significand and a 16-bit exponent.
  if (size >= 10) {
    std::int64_t significand;
    std::int16_t exponent;
    std::memcpy(&significand, data, 8);
    std::memcpy(&exponent, data + 8, 2);
    CheckValue(std::ldexp(static_cast<long double>(significand), exponent % 16500));
  }
  return 0;
}
