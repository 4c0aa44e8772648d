#include "Fee.hpp"

#include <limits>

#include "NumberText.hpp"
#include "Schedule.hpp"

namespace fee {

namespace {

// The bit-exact results of the steps rest on 80-bit extended arithmetic.
// Where long double is another format the steps run in that precision, which
// must be at least a double's: the texts stay those of x86-64 for every count
// of the list (make test-arch checks).
static_assert(std::numeric_limits<long double>::digits >= 53);

// The long double nearest to 1/100: with 80-bit extended arithmetic a little
// below it; where long double is a double (armhf), the double nearest.
constexpr long double kPercent = 0.01L;

}  // namespace

TFeeBreakdown CalculateFee(long double count) {
  // Each step reads the six-byte values of earlier steps, widened, works in
  // long double (80-bit extended on x86) and narrows only its result.
  TFeeBreakdown b;
  b.Count = Real48(count);                      // 1
  b.UnitPrice = Real48(UnitPriceFor(b.Count));  // 2
  b.DiscountPercent = Real48(DiscountPercentFor(b.Count));
  b.CostWithoutDiscount = Real48(b.Count * b.UnitPrice);                            // 3
  b.DiscountAmount = Real48(b.CostWithoutDiscount * kPercent * b.DiscountPercent);  // 4
  b.CostWithDiscount = Real48(b.CostWithoutDiscount - b.DiscountAmount);            // 5
  b.VatAmount = Real48(b.CostWithDiscount * kPercent * VatPercent);                 // 6
  b.Total = Real48(b.CostWithDiscount + b.VatAmount);                               // 7
  return b;
}

TFeeTexts FormatFeeTexts(const TFeeBreakdown& b) {
  return {FormatPercent(b.DiscountPercent), FormatAmount(b.CostWithoutDiscount),
          FormatAmount(b.DiscountAmount),   FormatAmount(b.CostWithDiscount),
          FormatAmount(b.VatAmount),        FormatAmount(b.Total)};
}

}  // namespace fee
