#include "NumberText.hpp"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <optional>

#include "Errors.hpp"
#include "FormatSettings.hpp"

namespace fee {

namespace {

char Separator() {
  return formatsettings::DecimalSeparator();
}

// A value as decimal digits: |value| = 0.d1 d2 d3 ... * 10^exponent.
struct Decimal {
  std::string digits;  // no leading zero; empty for zero
  int exponent = 0;    // k, with 10^(k-1) <= |value| < 10^k
  bool negative = false;
};

constexpr int kExpansionDigits = 18;
constexpr int kAmountDigits = 10;
constexpr int kAmountDecimals = 2;
constexpr int kPercentDigits = 15;

// The correctly rounded (ties to even) 18-digit expansion of a finite value.
Decimal Expand(long double value) {
  Decimal d;
  if (value == 0) return d;
  d.negative = value < 0;
  // "d.ddddddddddddddddde+XXXX": 18 digits, then the power of ten of the first.
  char text[64];
  const long double magnitude = std::fabs(value);
  // Six-byte reals and doubles convert to double exactly, and the standard
  // library's double conversion is several times faster than its long double
  // one; both give the correctly rounded digits of the same value.
  const auto narrow = static_cast<double>(magnitude);
  const auto result = narrow == magnitude
                          ? std::to_chars(std::begin(text), std::end(text), narrow,
                                          std::chars_format::scientific, kExpansionDigits - 1)
                          : std::to_chars(std::begin(text), std::end(text), magnitude,
                                          std::chars_format::scientific, kExpansionDigits - 1);
  assert(result.ec == std::errc());
  const char* e = std::find(text, result.ptr, 'e');
  d.digits.assign(1, text[0]);
  d.digits.append(text + 2, static_cast<std::size_t>(e - (text + 2)));
  int power = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), result.ptr, power);
  d.exponent = power + 1;
  return d;
}

// A value whose digits all drop keeps its sign: -0.004 shows as "-0.00".
void TrimTrailingZeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exponent = 0;
}

// Adds one unit in the last digit. A carry out of the first digit leaves the
// single digit 1, one power of ten higher (999 -> 1, and nothing -> 1).
void CarryOne(Decimal& d) {
  for (auto i = d.digits.size(); i-- > 0;) {
    if (d.digits[i] != '9') {
      ++d.digits[i];
      return;
    }
    d.digits[i] = '0';
  }
  d.digits = "1";
  ++d.exponent;
}

// Keeps the first `count` digits, adding one when the next is 5 or more.
void RoundToDigits(Decimal& d, int count) {
  assert(count >= 0);
  const auto keep = static_cast<std::size_t>(count);
  if (keep < d.digits.size()) {
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) CarryOne(d);
  }
  TrimTrailingZeros(d);
}

// The digit at a place counted from the first digit; "0" outside the digits.
char DigitAt(const Decimal& d, int place) {
  return place >= 0 && place < static_cast<int>(d.digits.size()) ? d.digits[place] : '0';
}

std::string Sign(const Decimal& d) {
  return d.negative ? "-" : "";
}

// "1.2345E10": the first digit, the others after the separator, the power of ten.
std::string ExponentText(const Decimal& d) {
  std::string text = Sign(d) + d.digits.front();
  if (d.digits.size() > 1) text += Separator() + d.digits.substr(1);
  return text + "E" + std::to_string(d.exponent - 1);
}

// No rounding boundary of a long double (a point halfway between two of its
// values) has more than 11,515 significant digits, the smallest subnormal's
// halves included.
constexpr std::size_t kExactDigits = 11'600;

// digits * 10^power as a text for strtold, its trailing zeros moved into the
// power and, past kExactDigits, the rest of the digits as one nonzero digit:
// no rounding boundary lies between the text and its shortening, so both
// round to the same value. mingw's strtold reads long runs of digits wrongly
// (a run of 20,000 zeros as a hundredfold value); shortened they are fine.
std::string ScientificText(std::string digits, long long power) {
  assert(!digits.empty() && digits.front() != '0');
  const std::size_t significant = digits.find_last_not_of('0') + 1;
  power += static_cast<long long>(digits.size() - significant);
  digits.resize(significant);
  if (digits.size() > kExactDigits) {
    power += static_cast<long long>(digits.size() - (kExactDigits + 1));
    digits.resize(kExactDigits);
    digits += '1';
  }
  return digits + "e" + std::to_string(power);
}

// The value 0.d1 d2 d3 ... * 10^exponent, with its sign, correctly rounded;
// none where it is too large for long double (too small is zero).
std::optional<long double> ValueOf(const Decimal& d) {
  assert(!d.digits.empty() && d.digits.front() != '0');
  const long long power = d.exponent - static_cast<long long>(d.digits.size());
  long double magnitude = 0;
  // A whole number below 10^18 is exact in long double; no need for the
  // general conversion (the list's items all take this road).
  if (power == 0 && d.digits.size() <= 18) {
    unsigned long long whole = 0;
    std::from_chars(d.digits.data(), d.digits.data() + d.digits.size(), whole);
    magnitude = static_cast<long double>(whole);
  } else {
    // strtold, not from_chars: mingw's C++ library reads a long double
    // through a double. The text has no separator, so the C library's
    // locale has nothing to say here.
    const std::string scientific = ScientificText(d.digits, power);
    const char* end = scientific.data() + scientific.size();
    char* stop = nullptr;
    errno = 0;
    magnitude = std::strtold(scientific.c_str(), &stop);
    if (stop != end) return std::nullopt;
    if (errno == ERANGE) {
      if (d.exponent > 0) return std::nullopt;  // too large
      magnitude = 0;                            // too small, or below the normal range
    }
  }
  return d.negative ? -magnitude : magnitude;
}

const char* NonFiniteText(long double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  return nullptr;
}

}  // namespace

std::string FormatAmount(long double amount) {
  if (const char* text = NonFiniteText(amount)) return text;

  // 1. Expand; 2. keep what two decimals show, at most ten digits.
  Decimal d = Expand(amount);
  const int shown = std::min(d.exponent + kAmountDecimals, kAmountDigits);
  if (shown < 0)
    d = Decimal{};
  else
    RoundToDigits(d, shown);

  // 3. Too large for fixed notation.
  if (d.exponent > kAmountDigits) return ExponentText(d);

  // 4. Integer part, separator, exactly two decimals.
  std::string text = Sign(d);
  if (d.exponent <= 0) text += '0';
  for (int place = 0; place < d.exponent; ++place) text += DigitAt(d, place);
  text += Separator();
  for (int decimal = 0; decimal < kAmountDecimals; ++decimal)
    text += DigitAt(d, d.exponent + decimal);
  return text;
}

std::string FormatPercent(long double percent) {
  if (const char* text = NonFiniteText(percent)) return text;

  // 1. Expand; 2. keep fifteen digits.
  Decimal d = Expand(percent);
  RoundToDigits(d, kPercentDigits);

  // 3. Zero.
  if (d.digits.empty()) return "0";

  // 4. Too large or too small for general notation.
  if (d.exponent > kPercentDigits || d.exponent < -3) return ExponentText(d);

  // 5. The integer part or "0", then the digits left, if any, after the separator.
  std::string text = Sign(d);
  const int size = static_cast<int>(d.digits.size());
  if (d.exponent <= 0) return text + "0" + Separator() + std::string(-d.exponent, '0') + d.digits;
  for (int place = 0; place < d.exponent; ++place) text += DigitAt(d, place);
  if (size > d.exponent) text += Separator() + d.digits.substr(d.exponent);
  return text;
}

long double ParseCount(std::string_view text) {
  const auto fail = [text]() -> long double {
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
  };
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t i = 0;
  const auto at = [&](char c) { return i < text.size() && text[i] == c; };
  const auto atDigit = [&] { return i < text.size() && isDigit(text[i]); };

  // 1. Leading blanks.
  while (at(' ')) ++i;

  // 2. Sign.
  bool negative = false;
  if (at('+') || at('-')) negative = text[i++] == '-';

  // 3. Digits, and after a separator more digits.
  std::string digits;
  long long fractionDigits = 0;
  while (atDigit()) digits += text[i++];
  const bool separator = at(Separator());
  if (separator) {
    ++i;
    for (; atDigit(); ++fractionDigits) digits += text[i++];
  }
  if (digits.empty() && !separator) return fail();

  // 4. Exponent, with at least one digit. It saturates instead of
  //    overflowing, far beyond the length of any fraction it is weighed against.
  constexpr long long kExponentCap = 1'000'000'000'000'000;
  long long exponent = 0;
  if (at('E') || at('e')) {
    ++i;
    bool negativeExponent = false;
    if (at('+') || at('-')) negativeExponent = text[i++] == '-';
    if (!atDigit()) return fail();
    while (atDigit()) exponent = std::min(exponent * 10 + (text[i++] - '0'), kExponentCap);
    if (negativeExponent) exponent = -exponent;
  }

  // 5. Trailing blanks, then the end.
  while (at(' ')) ++i;
  if (i != text.size()) return fail();

  // 6. The value: the digits, scaled by ten to the exponent less the
  //    number of fraction digits, with the sign.
  digits.erase(0, digits.find_first_not_of('0'));
  if (digits.empty()) return negative ? -0.0L : 0.0L;
  // Past a billion either way the value is infinite or zero, whatever the digits.
  constexpr long long kPowerCap = 1'000'000'000;
  const long long power = std::clamp(exponent - fractionDigits, -kPowerCap, kPowerCap);
  const Decimal d{digits, static_cast<int>(static_cast<long long>(digits.size()) + power),
                  negative};
  const std::optional<long double> value = ValueOf(d);
  return value ? *value : fail();
}

}  // namespace fee
