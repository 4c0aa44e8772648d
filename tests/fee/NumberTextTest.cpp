#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "Errors.hpp"
#include "FormatSettings.hpp"
#include "NumberText.hpp"
#include "Throws.hpp"

namespace {

struct TextCase {
  const char* name;
  long double value;
  const char* text;
};

// double values are given as double on purpose: their binary value is what
// decides the rounding.
const TextCase kAmounts[] = {
    {"Zero", 0.0L, "0.00"},
    {"NoThousandsSeparator", 1234.5L, "1234.50"},
    {"HalfGoesAwayFromZero", 0.125L, "0.13"},  // exact in binary; ties to even gives 0.12
    {"HalfAboveEven", 0.625L, "0.63"},
    {"NegativeHalf", -0.125L, "-0.13"},
    {"DoubleJustBelowHalf", 2.675, "2.67"},
    {"CarryToThousand", 999.995, "1000.00"},
    {"RoundsToZero", 0.004L, "0.00"},
    // Two decimals show no digit of it, but it is negative: the sign stays.
    {"NegativeRoundsToSignedZero", -0.004L, "-0.00"},
    // Not even the first decimal place is reached: taken as zero.
    {"NegativeTinyIsPlainZero", -0.00004L, "0.00"},
    {"TinyIsZero", 1e-30L, "0.00"},
    {"DoubleNearestHalfCent", 0.005, "0.01"},
    // Below a half, but its 18-digit expansion is exactly a half.
    {"EighteenDigitsDecide", 0.004999999999999999999999L, "0.01"},
    {"CarryFromCentsIntoUnits", 464.998L, "465.00"},
    {"BelowTenToTheEight", 99999999.994L, "99999999.99"},
    {"CarryToTenToTheEight", 99999999.995L, "100000000.00"},
    {"TenDigitsThenZeros", 123456789.126L, "123456789.10"},
    {"LargestFixed", 9999999999.4L, "9999999999.00"},
    {"CarryIntoExponentNotation", 9999999999.5L, "1E10"},
    {"ExponentNotation", 12345678901.0L, "1.23456789E10"},
    {"NegativeExponentNotation", -1e20L, "-1E20"},
    {"Infinity", std::numeric_limits<long double>::infinity(), "INF"},
    {"NotANumber", std::numeric_limits<long double>::quiet_NaN(), "NAN"},
};

const TextCase kPercents[] = {
    {"Zero", 0.0L, "0"},
    {"Whole", 5.0L, "5"},
    {"Thirty", 30.0L, "30"},
    {"Half", 12.5L, "12.5"},
    {"Negative", -5.0L, "-5"},
    {"SmallFixed", 0.05L, "0.05"},
    {"SmallestFixed", 0.0001L, "0.0001"},
    {"SmallExponent", 0.00005L, "5E-5"},
    {"FifteenDigits", 1.0L / 3, "0.333333333333333"},
    {"FifteenDigitsRoundUp", 2.0L / 3, "0.666666666666667"},
    {"LargestFixed", 999999999999999.0L, "999999999999999"},
    {"CarryIntoExponent", 999999999999999.5L, "1E15"},
    {"LargeExponent", 1.5e20L, "1.5E20"},
};

// Values that only the 18 significant digits decide, each beside its
// neighbour on the other side of the rounding point: 17 digits would give the
// first the neighbour's text. Where long double is a double (32-bit ARM) the
// values below the point are the point itself: there the table is left out.
#if LDBL_MANT_DIG >= 64
const TextCase kEighteenDigitAmounts[] = {
    {"HalfCentBelow", 0.00499999999999999999L, "0.00"},
    {"HalfCent", 0.005L, "0.01"},
    {"NegativeHalfCentBelow", -0.00499999999999999999L, "-0.00"},
    {"NegativeHalfCent", -0.005L, "-0.01"},
    {"TwoSixtySevenAndAHalfBelow", 2.67499999999999999L, "2.67"},
    {"TwoSixtySevenAndAHalf", 2.675L, "2.68"},
    {"CostWithDiscountBelow", 420.074999999999999L, "420.07"},
    {"CostWithDiscountHalf", 420.075L, "420.08"},
    {"VatBelow", 88.2149999999999999L, "88.21"},
    {"VatHalf", 88.215L, "88.22"},
    {"BelowTheCarryToUnits", 0.994999999999999999L, "0.99"},
    {"CarryToUnits", 0.995L, "1.00"},
    {"BelowTheCarryToThousand", 999.994999999999999L, "999.99"},
    {"CarryToThousandAtHalf", 999.995L, "1000.00"},
};
const TextCase kEighteenDigitPercents[] = {
    {"FifteenDigitsBelowHalf", 1.23456789012345499L, "1.23456789012345"},
    {"FifteenDigitsHalf", 1.234567890123455L, "1.23456789012346"},
};
#endif

// Texts that only the carry or the trimming of zeros decides.
const TextCase kCarriedOrTrimmedAmounts[] = {
    {"CarryIntoTheTenths", 0.0951L, "0.10"},  {"CarryFromNothingShown", 0.00951L, "0.01"},
    {"NothingShownNoCarry", 0.0049L, "0.00"}, {"CarryIntoUnits", 1.9951L, "2.00"},
    {"CarryIntoTens", 9.9951L, "10.00"},      {"TrimmedDigitsComeBackAsZeros", 100.0L, "100.00"},
    {"OneDecimalGetsItsZero", 1.5L, "1.50"},  {"TenDigitsWhole", 1e9L, "1000000000.00"},
    {"ElevenDigitsExponent", 1e10L, "1E10"},
};
const TextCase kCarriedOrTrimmedPercents[] = {
    {"DoubleTenthTrimmed", 0.1, "0.1"},
    {"CarryIntoTens", 9.9999999999999996L, "10"},
    {"CarryIntoUnits", 0.99999999999999996L, "1"},
    {"WholeHundred", 100.0L, "100"},
    {"FifteenDigitsRoundUp", 123456789012345.5L, "123456789012346"},
    {"SixteenDigitsExponent", 1e15L, "1E15"},
    {"Thousandth", 0.001L, "0.001"},
};

class Amount : public testing::TestWithParam<TextCase> {};
TEST_P(Amount, Text) {
  EXPECT_EQ(fee::FormatAmount(GetParam().value), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(FormatAmount, Amount, testing::ValuesIn(kAmounts),
                         [](const auto& info) { return std::string(info.param.name); });
#if LDBL_MANT_DIG >= 64
INSTANTIATE_TEST_SUITE_P(EighteenDigits, Amount, testing::ValuesIn(kEighteenDigitAmounts),
                         [](const auto& info) { return std::string(info.param.name); });
#endif
INSTANTIATE_TEST_SUITE_P(CarryOrTrimming, Amount, testing::ValuesIn(kCarriedOrTrimmedAmounts),
                         [](const auto& info) { return std::string(info.param.name); });

class Percent : public testing::TestWithParam<TextCase> {};
TEST_P(Percent, Text) {
  EXPECT_EQ(fee::FormatPercent(GetParam().value), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(FormatPercent, Percent, testing::ValuesIn(kPercents),
                         [](const auto& info) { return std::string(info.param.name); });
#if LDBL_MANT_DIG >= 64
INSTANTIATE_TEST_SUITE_P(EighteenDigits, Percent, testing::ValuesIn(kEighteenDigitPercents),
                         [](const auto& info) { return std::string(info.param.name); });
#endif
INSTANTIATE_TEST_SUITE_P(CarryOrTrimming, Percent, testing::ValuesIn(kCarriedOrTrimmedPercents),
                         [](const auto& info) { return std::string(info.param.name); });

struct ParseCase {
  const char* text;
  long double value;
};

const ParseCase kParsed[] = {
    {"34", 34},
    {"  34  ", 34},
    {"3.5", 3.5L},
    {"+7", 7},
    {"-2.5e1", -25},
    {"1E3", 1000},
    {"2e-2", 0.02L},
    {".5", 0.5L},
    {"5.", 5},
    {".", 0},
    {"0007", 7},
    {"1e-99999", 0},
    {"0e99999999999999999999", 0},
#if LDBL_MAX_10_EXP >= 4932
    {"1.18e4932", 1.18e4932L},  // near the top of the x87 and quadruple ranges
#else
    {"1.79e308", 1.79e308L},  // near the top where long double is a double
#endif
    {"0.1", 0.1L},  // the nearest long double, as from_chars gives it
};

TEST(ParseCount, TheExponentCountsAfterTheFractionDigits) {
  // "0.000…01e1500010" with 1,500,000 zeros is 10^9: the exponent is
  // weighed against the fraction's length, not cut off before it.
  const std::string text = "0." + std::string(1'500'000, '0') + "1e1500010";
  EXPECT_EQ(fee::ParseCount(text), 1e9L);
  const std::string small = "1" + std::string(1'500'000, '0') + "e-1500002";
  EXPECT_EQ(fee::ParseCount(small), 0.01L);
}

TEST(ParseCount, AcceptsTheGrammar) {
  for (const ParseCase& c : kParsed) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(fee::ParseCount(c.text), c.value);
  }
}

#if LDBL_MANT_DIG == 64
// 1 + 2^-64, halfway between 1 and the x87 value above it, exactly.
constexpr const char* kHalfwayAboveOne =
    "1.0000000000000000000542101086242752217003726400434970855712890625";

// A digit far past the last place decides a halfway case: more than 12,000
// digits on, and behind a run of 12,000 zeros or nines.
TEST(ParseCount, ADigitFarPastTheLastPlaceDecidesAHalfway) {
  const std::string halfway = kHalfwayAboveOne;
  const long double above = std::nextafter(1.0L, 2.0L);
  const struct {
    const char* name;
    std::string text;
    long double value;
  } cases[] = {
      {"exactly halfway: to even", halfway, 1.0L},
      {"just above", halfway + std::string(12'000, '0') + "1", above},
      {"just below", halfway.substr(0, halfway.size() - 1) + "4" + std::string(12'000, '9'), 1.0L},
      {"just above, written as a power", halfway + std::string(12'000, '0') + "1e0", above},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fee::ParseCount(c.text), c.value);
  }
}
#endif

TEST(ParseCount, RefusesEverythingElseNamingTheWholeText) {
  for (const char* text :
       {"",     " ",           "abc",   "3,5",    "1 2",       "--1",
        "+",    "e5",          "1e",    "1e+",    "\t34",      "34\n",
        "0x10", "34 programs", "1.2.3", "1e4933", "-1.2e4932", "1e99999999999999999999",
        "3.5.", "inf",         "nan"}) {
    EXPECT_TRUE(Throws<fee::EConvertError>(
        [text] { fee::ParseCount(text); },
        "'" + std::string(text) + "' is not a valid floating point value"))
        << "text: \"" << text << "\"";
  }
}

// Changes the process-wide separator for one test and puts it back.
class CommaSeparator : public testing::Test {
 protected:
  void SetUp() override { formatsettings::SetSystemSeparator(','); }
  void TearDown() override { formatsettings::Restore(saved_); }

 private:
  const formatsettings::State saved_ = formatsettings::Current();
};

TEST_F(CommaSeparator, EveryConversionUsesIt) {
  EXPECT_EQ(fee::FormatAmount(1.5L), "1,50");
  EXPECT_EQ(fee::FormatAmount(12345678901.0L), "1,23456789E10");
  EXPECT_EQ(fee::FormatPercent(12.5L), "12,5");
  EXPECT_EQ(fee::ParseCount("3,5"), 3.5L);
  EXPECT_THROW(fee::ParseCount("3.5"), fee::EConvertError);
}

TEST(DecimalSeparator, StartsAsFullStop) {
  EXPECT_EQ(formatsettings::DecimalSeparator(), '.');
}

}  // namespace
