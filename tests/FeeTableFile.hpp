// The fee table the tests expect, read from its data file: a header line
// that names the columns, then one line per count from fee::kFirstCount to
// fee::kLastCount, tab separated. A line that is not so is an error that
// names it: a damaged file fails the tests instead of thinning them.
#pragma once

#include <cctype>
#include <fstream>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "FeeLibrary.hpp"

struct TFeeTableRow {
  int Count;
  fee::TFeeTexts Texts;
};

class EFeeTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::string_view kFeeTableHeader =
    "Count\tDiscountPercent\tCostWithoutDiscount\tDiscountAmount\tCostWithDiscount\tVatAmount\t"
    "Total";

namespace fee_table_file {

inline std::vector<std::string> SplitAtTabs(const std::string& line) {
  std::vector<std::string> fields(1);
  for (char c : line)
    if (c == '\t')
      fields.emplace_back();
    else
      fields.back() += c;
  return fields;
}

inline bool AllDigits(std::string_view text) {
  if (text.empty() || text.size() > 9) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Euros with two decimals, as the window shows them: "0.00", "1234.56".
inline bool IsAmount(std::string_view text) {
  const std::size_t point = text.find('.');
  return point != std::string_view::npos && AllDigits(text.substr(0, point)) &&
         text.size() - point == 3 && AllDigits(text.substr(point + 1));
}

// Parses one row; what it found wrong is thrown without the line.
inline TFeeTableRow ParseRow(const std::string& line, int expectedCount) {
  const std::vector<std::string> f = SplitAtTabs(line);
  if (f.size() != 7)
    throw EFeeTableError(std::to_string(f.size()) + " fields where 7 belong: '" + line + "'");
  if (!AllDigits(f[0])) throw EFeeTableError("the count '" + f[0] + "' is not a whole number");
  const int count = std::stoi(f[0]);
  if (count != expectedCount)
    throw EFeeTableError("the row of " + std::to_string(count) + " programs where that of " +
                         std::to_string(expectedCount) + " belongs");
  if (!AllDigits(f[1])) throw EFeeTableError("the percent '" + f[1] + "' is not a whole number");
  for (int i = 2; i < 7; ++i)
    if (!IsAmount(f[i])) throw EFeeTableError("'" + f[i] + "' is not an amount such as 12.34");
  return {count, {f[1], f[2], f[3], f[4], f[5], f[6]}};
}

[[noreturn]] inline void Fail(const std::string& name, int line, const std::string& what) {
  throw EFeeTableError(name + ":" + std::to_string(line) + ": " + what);
}

}  // namespace fee_table_file

// Every row, in the order of the counts; name is what an error calls the file.
inline std::vector<TFeeTableRow> ReadFeeTable(std::istream& in, const std::string& name) {
  using namespace fee_table_file;
  std::string line;
  if (!std::getline(in, line) || line != kFeeTableHeader)
    Fail(name, 1, "the header is not '" + std::string(kFeeTableHeader) + "'");
  std::vector<TFeeTableRow> rows;
  int number = 1;
  while (std::getline(in, line)) {
    ++number;
    const int expected = fee::kFirstCount + static_cast<int>(rows.size());
    if (expected > fee::kLastCount)
      Fail(name, number,
           "a line after the row of " + std::to_string(fee::kLastCount) + " programs");
    try {
      rows.push_back(ParseRow(line, expected));
    } catch (const EFeeTableError& error) {
      Fail(name, number, error.what());
    }
  }
  if (rows.size() != static_cast<std::size_t>(fee::kLastCount - fee::kFirstCount + 1))
    Fail(name, number + 1,
         "the file ends before the row of " +
             std::to_string(fee::kFirstCount + static_cast<int>(rows.size())) + " programs");
  return rows;
}

inline std::vector<TFeeTableRow> ReadFeeTable(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw EFeeTableError(path + ": cannot be read");
  return ReadFeeTable(in, path);
}
