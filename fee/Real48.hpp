// The six-byte real in which every value of a fee breakdown is held between
// the steps of the computation: an 8-bit exponent biased by 129 (0 means
// zero), a 39-bit fraction with a hidden leading one, and a sign bit.
//
//   byte 0        biased exponent e
//   bytes 1..5    fraction f, least significant byte first, less the top bit of byte 5
//   top of byte 5 sign s
//   value = (-1)^s * 2^(e - 129) * (1 + f / 2^39)
//
// The type only stores; arithmetic is done on the widened long double.
// Examples:
//   Real48(1.0L)            -> bytes 81 00 00 00 00 00
//   Real48(-0.5L)           -> bytes 80 00 00 00 00 80
//   Real48(1e39L)           -> throws EOverflow
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

namespace fee {

class Real48 {
 public:
  using Bytes = std::array<std::uint8_t, 6>;

  constexpr Real48() = default;

  // Narrows: keeps the top 40 bits of the significand and adds one unit when
  // the first dropped bit is 1, whatever lies below it. Results below the
  // smallest exponent become zero; above the largest they throw EOverflow.
  explicit Real48(long double value);

  // Widens; always exact.
  operator long double() const;

  static constexpr Real48 FromBytes(const Bytes& bytes) {
    Real48 r;
    r.bytes_ = bytes;
    return r;
  }
  constexpr const Bytes& ToBytes() const { return bytes_; }

  friend constexpr bool operator==(const Real48&, const Real48&) = default;

 private:
  Bytes bytes_{};
};

static_assert(sizeof(Real48) == 6);
static_assert(std::is_trivially_copyable_v<Real48>);

}  // namespace fee
