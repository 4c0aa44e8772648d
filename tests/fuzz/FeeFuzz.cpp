// libFuzzer target for the number texts. Whatever the bytes: parsing either
// gives a value or throws EConvertError; any value, parsed or built from the
// bytes, formats without error; and an amount text read back lies within
// half a cent of the amount.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "fee/fee.hpp"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    CheckFormats(fee::ParseCount(text));
  } catch (const fee::EConvertError&) {
  }

  // The same bytes as a value: a 64-bit significand and a 16-bit exponent.
  if (size >= 10) {
    std::int64_t significand;
    std::int16_t exponent;
    std::memcpy(&significand, data, 8);
    std::memcpy(&exponent, data + 8, 2);
    CheckFormats(std::ldexp(static_cast<long double>(significand), exponent % 16500));
  }
  return 0;
}
