// The conversions between numbers and the texts the window shows. All three
// use the process's decimal separator (formatsettings), "." until told
// otherwise; the window makes it "." for its whole run. They keep no state.
#pragma once

#include <string>
#include <string_view>

namespace fee {

// Fixed notation with exactly two decimals, halves away from zero, at most 10
// significant digits (beyond them "0"), no thousands separator; from 10^10 on
// exponent notation. Whether an amount is at, above or below a half is decided
// on its 18-digit decimal expansion.
//   0          -> "0.00"          1234.5       -> "1234.50"
//   0.125      -> "0.13"          2.675 (double, just below) -> "2.67"
//   999.995 (double, just above) -> "1000.00"
//   123456789.126 -> "123456789.10"    12345678901 -> "1.23456789E10"
//   -0.004     -> "-0.00"         -0.00004     -> "0.00"      infinity -> "INF"
std::string FormatAmount(long double amount);

// General notation, at most 15 significant digits, no trailing zeros;
// exponent notation above 10^15 and below 10^-4.
//   0 -> "0"    30 -> "30"    12.5 -> "12.5"    0.05 -> "0.05"    0.00005 -> "5E-5"
std::string FormatPercent(long double percent);

// Blanks (spaces only), an optional sign, digits with an optional decimal
// separator and fraction (at least a digit or the separator), an optional
// exponent ("E" or "e", optional sign, at least one digit), blanks.
//   "34" -> 34    "  34  " -> 34    "3.5" -> 3.5    "-2.5e1" -> -25    "." -> 0
//   "" -> throws EConvertError "'' is not a valid floating point value"
//   "3,5" -> throws (with "." as separator)    "1e5000" -> throws (too large)
long double ParseCount(std::string_view text);

}  // namespace fee
