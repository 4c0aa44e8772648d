// Prints the texts for every count the window offers, one count a line,
// under the names of their columns.
#include <cstdio>

#include "FeeLibrary.hpp"

int main() {
  std::printf("%5s", "Count");
  for (const fee::TFeeTextColumn& column : fee::kFeeTextColumns)
    std::printf(" %*s", column.Percent ? 5 : 10, column.Name.data());
  std::printf("\n");
  for (int count = fee::kFirstCount; count <= fee::kLastCount; ++count) {
    const fee::TFeeTexts t = fee::FormatFeeTexts(fee::CalculateFee(count));
    std::printf("%5d", count);
    for (const fee::TFeeTextColumn& column : fee::kFeeTextColumns)
      std::printf(" %*s", column.Percent ? 5 : 10, (t.*column.Text).c_str());
    std::printf("\n");
  }
}
