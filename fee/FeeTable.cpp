// Prints the six texts for every count the window offers, one count a line.
// A table that could not be written whole (a full disk, a reader gone) is
// said on standard error, with exit code 1.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "FeeLibrary.hpp"

int main() {
  // A closed pipe fails the write, as any other reason does, rather than end
  // the process without a word.
  std::signal(SIGPIPE, SIG_IGN);
  std::printf("%5s %5s %10s %10s %10s %10s %10s\n", "count", "disc%", "without", "discount", "with",
              "vat", "total");
  for (int count = fee::kFirstCount; count <= fee::kLastCount; ++count) {
    const fee::TFeeTexts t = fee::FormatFeeTexts(fee::CalculateFee(count));
    std::printf("%5d %5s %10s %10s %10s %10s %10s\n", count, t.DiscountPercent.c_str(),
                t.CostWithoutDiscount.c_str(), t.DiscountAmount.c_str(), t.CostWithDiscount.c_str(),
                t.VatAmount.c_str(), t.Total.c_str());
  }
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "velmora-fees: cannot write the table: %s\n", std::strerror(errno));
    return 1;
  }
  return 0;
}
