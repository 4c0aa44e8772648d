// Byte patterns here are derived by hand from the format:
// byte 0 = exponent + 129, bytes 1..5 = the 39 fraction bits, low byte
// first, with the sign in the top bit of byte 5.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FeeLibrary.hpp"
#include "Throws.hpp"

namespace {

using fee::Real48;
using Bytes = Real48::Bytes;

struct NarrowCase {
  const char* name;
  long double value;
  Bytes bytes;
};

const long double k2m40 = std::ldexp(1.0L, -40);

const NarrowCase kNarrowCases[] = {
    {"Zero", 0.0L, {0, 0, 0, 0, 0, 0}},
    {"NegativeZeroIsZero", -0.0L, {0, 0, 0, 0, 0, 0}},
    {"One", 1.0L, {0x81, 0, 0, 0, 0, 0}},
    {"MinusHalf", -0.5L, {0x80, 0, 0, 0, 0, 0x80}},
    {"MinusOneAndAHalf", -1.5L, {0x81, 0, 0, 0, 0, 0xC0}},
    {"ThirtyFour", 34.0L, {0x86, 0, 0, 0, 0, 0x08}},
    // The 41st bit alone (an exact half) rounds up: ties to even would give 1.
    {"HalfUnitRoundsUp", 1.0L + k2m40, {0x81, 1, 0, 0, 0, 0}},
    // The nearest values below and above the half, in whatever precision
    // long double has here (one unit in the 64th bit on x87).
    {"BelowHalfUnitTruncates", std::nextafter(1.0L + k2m40, 0.0L), {0x81, 0, 0, 0, 0, 0}},
    {"AboveHalfUnitRoundsUp", std::nextafter(1.0L + k2m40, 2.0L), {0x81, 1, 0, 0, 0, 0}},
    // All forty bits 1 and the 41st too: the carry moves into the exponent.
    {"CarryIntoExponent", 2.0L - k2m40, {0x82, 0, 0, 0, 0, 0}},
    {"Largest", std::ldexp(1.0L, 127) - std::ldexp(1.0L, 87), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
    {"Smallest", std::ldexp(1.0L, -128), {0x01, 0, 0, 0, 0, 0}},
    {"UnderflowToZero", std::ldexp(1.0L, -129), {0, 0, 0, 0, 0, 0}},
    {"DenormalLongDoubleToZero",
     std::numeric_limits<long double>::denorm_min(),
     {0, 0, 0, 0, 0, 0}},
    // Just below the smallest, but the rounding carries it up to it.
    {"RoundsUpOutOfUnderflow",
     std::ldexp(1.0L, -128) * (1.0L - std::ldexp(1.0L, -42)),
     {0x01, 0, 0, 0, 0, 0}},
};

class Narrowing : public testing::TestWithParam<NarrowCase> {};

TEST_P(Narrowing, StoresTheBytesOfTheFormat) {
  const NarrowCase& c = GetParam();
  EXPECT_EQ(Real48(c.value).ToBytes(), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Real48, Narrowing, testing::ValuesIn(kNarrowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Real48, WideningIsExact) {
  // Every six-byte value survives widening and narrowing unchanged, and
  // widens to sign * 2^(e-129) * (1 + f/2^39).
  const Bytes patterns[] = {
      {0x81, 0, 0, 0, 0, 0},
      {0x86, 0x12, 0x34, 0x56, 0x78, 0x1A},
      {0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
      {0xFF, 0x01, 0, 0, 0, 0x80},
      {0x7A, 0x55, 0xAA, 0x55, 0xAA, 0x55},
  };
  for (const Bytes& bytes : patterns) {
    const Real48 r = Real48::FromBytes(bytes);
    unsigned long long fraction = bytes[5] & 0x7F;
    for (int i = 4; i >= 1; --i) fraction = fraction << 8 | bytes[i];
    const long double expected =
        (bytes[5] & 0x80 ? -1 : 1) * std::ldexp(1.0L + std::ldexp(fraction, -39), bytes[0] - 129);
    EXPECT_EQ(static_cast<long double>(r), expected);
    EXPECT_EQ(Real48(static_cast<long double>(r)), r);
  }
}

TEST(Real48, ZeroExponentIsZeroWhateverTheOtherBits) {
  EXPECT_EQ(static_cast<long double>(Real48::FromBytes({0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})), 0.0L);
  EXPECT_FALSE(std::signbit(static_cast<long double>(Real48::FromBytes({0, 0, 0, 0, 0, 0x80}))));
}

TEST(Real48, OverflowThrows) {
  EXPECT_THROW(Real48{std::ldexp(1.0L, 127)}, fee::EOverflow);
  // Rounds up past the largest value.
  EXPECT_THROW(Real48{std::ldexp(1.0L, 127) - std::ldexp(1.0L, 85)}, fee::EOverflow);
  EXPECT_THROW(Real48{-1e39L}, fee::EOverflow);
  EXPECT_THROW(Real48{std::numeric_limits<long double>::infinity()}, fee::EOverflow);
  EXPECT_THROW(Real48{std::nanl("")}, fee::EInvalidOp);
  EXPECT_TRUE(Throws<fee::EOverflow>([] { Real48{1e39L}; }, "Floating point overflow"));
  EXPECT_TRUE(
      Throws<fee::EInvalidOp>([] { Real48{std::nanl("")}; }, "Invalid floating point operation"));
}

}  // namespace
