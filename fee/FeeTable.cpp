// Prints the six texts for every count the window offers, one count a line.
#include <cstdio>

#include "FeeLibrary.hpp"

int main() {
  std::printf("%5s %5s %10s %10s %10s %10s %10s\n", "count", "disc%", "without", "discount", "with",
              "vat", "total");
  for (int count = fee::kFirstCount; count <= fee::kLastCount; ++count) {
    const fee::TFeeTexts t = fee::FormatFeeTexts(fee::CalculateFee(count));
    std::printf("%5d %5s %10s %10s %10s %10s %10s\n", count, t.DiscountPercent.c_str(),
                t.CostWithoutDiscount.c_str(), t.DiscountAmount.c_str(), t.CostWithDiscount.c_str(),
                t.VatAmount.c_str(), t.Total.c_str());
  }
}
