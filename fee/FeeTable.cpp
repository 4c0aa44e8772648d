// Prints the texts for every count the window offers, one count a line,
// under the names of their columns. A table that could not be written whole
// (a full disk, a reader gone) is said on standard error, with exit code 1.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "ClosedPipe.hpp"
#include "FeeLibrary.hpp"

int main() {
  FailWritesToClosedPipes();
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
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "velmora-fees: cannot write the table: %s\n", std::strerror(errno));
    return 1;
  }
  return 0;
}
