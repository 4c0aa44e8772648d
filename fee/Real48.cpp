#include "Real48.hpp"

#include <cmath>
#include <limits>

#include "Errors.hpp"

namespace fee {

namespace {

constexpr int kBias = 129;
constexpr int kSignificandBits = 40;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << (kSignificandBits - 1);

static_assert(std::numeric_limits<long double>::digits > kSignificandBits,
              "narrowing needs at least one bit below the 40 it keeps");

// A finite, non-zero |value| = significand / 2^64 * 2^exponent, with the top
// bit of the significand set, so that significand / 2^64 lies in [0.5, 1).
// Only the top 41 bits need to be right.
struct Split {
  std::uint64_t significand;
  long exponent;
};

Split SplitMagnitude(long double magnitude) {
  int exponent = 0;
  const long double fraction = std::frexp(magnitude, &exponent);
  // The top 41 bits are exact in the integer part of fraction * 2^41, and
  // any bits below do not matter to the narrowing.
  const auto top41 = static_cast<std::uint64_t>(std::ldexp(fraction, kSignificandBits + 1));
  return {top41 << (64 - kSignificandBits - 1), exponent};
}

long double Compose(std::uint64_t significand40, int exponent, bool negative) {
  const long double magnitude = std::ldexp(static_cast<long double>(significand40),
                                           exponent - kBias - (kSignificandBits - 1));
  return negative ? -magnitude : magnitude;
}

}  // namespace

Real48::Real48(long double value) {
  if (std::isnan(value)) throw EInvalidOp("Invalid floating point operation");
  if (std::isinf(value)) throw EOverflow("Floating point overflow");
  if (value == 0) return;

  // 1. |value| = 0.1xxx... (binary) * 2^exponent; the six-byte exponent of
  //    that value is exponent + 128.
  const Split split = SplitMagnitude(std::fabs(value));

  // 2. Keep the top 40 bits; add one when the 41st is 1, whatever lies below.
  std::uint64_t significand = split.significand >> (64 - kSignificandBits);
  if ((split.significand >> (64 - kSignificandBits - 1)) & 1) ++significand;

  // 3. A carry out of the 40 bits moves the exponent up.
  long biased = split.exponent + (kBias - 1);
  if (significand >> kSignificandBits) {
    significand >>= 1;
    ++biased;
  }

  if (biased <= 0) return;  // underflow stores zero
  if (biased > 255) throw EOverflow("Floating point overflow");

  const std::uint64_t fraction = significand & (kHiddenBit - 1);
  bytes_[0] = static_cast<std::uint8_t>(biased);
  for (int i = 1; i <= 5; ++i) bytes_[i] = static_cast<std::uint8_t>(fraction >> (8 * (i - 1)));
  if (std::signbit(value)) bytes_[5] |= 0x80;
}

Real48::operator long double() const {
  if (bytes_[0] == 0) return 0.0L;
  std::uint64_t fraction = bytes_[5] & 0x7F;
  for (int i = 4; i >= 1; --i) fraction = (fraction << 8) | bytes_[i];
  return Compose(fraction | kHiddenBit, bytes_[0], (bytes_[5] & 0x80) != 0);
}

}  // namespace fee
